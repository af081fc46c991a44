#pragma once

#include <algorithm>

#include "rooms/framework/step_room.h"

namespace rooms {

enum class OnRelease { NoHint, HintAgain };

/// How the child carries things: picked up, one stops on its way home, the hint goes and the click sounds; let go, it
/// flies home, and the hint may show again. Picking it up once more cancels that return. Most jobs hand over one thing
/// at a time; the things that one touch picks up together go along together.
class Carrier {
 public:
  struct Thing {
    Node& held;
    /// Touched in place of what is held, and swapped for it.
    Node* icon = nullptr;
    Vec2 home{};
  };

  Carrier(StepRoom& room, std::vector<Thing> things, OnRelease onRelease = OnRelease::NoHint);
  /// One thing for each of `held`, with the icon of the same index, if there are icons.
  Carrier(StepRoom& room, const Sprites& held, const Places& homes, const Sprites& icons = {},
          OnRelease onRelease = OnRelease::NoHint);
  Carrier(const Carrier&) = delete;
  Carrier& operator=(const Carrier&) = delete;

  const Thing& operator[](std::size_t index) const { return things_[index]; }
  std::size_t size() const { return things_.size(); }
  /// What the finger must touch to pick the thing up.
  const Node& handle(std::size_t index) const;
  bool isInHand() const { return !inHand_.empty(); }
  /// The first of what is in hand.
  std::size_t inHand() const { return inHand_.front(); }
  bool holds(std::size_t index) const { return std::ranges::find(inHand_, index) != inHand_.end(); }
  void moveHome(std::size_t index, Vec2 home) { things_[index].home = home; }
  /// Runs when a thing that was let go is home again, unless it has been caught on the way.
  void onReturn(std::function<void(std::size_t)> returned) { returned_ = std::move(returned); }

  void pickUp(std::size_t index = 0);
  /// Back in the hand without a touch or a sound: for a thing that goes straight back to the finger after its work.
  void takeBack(std::size_t index = 0) {
    if (!holds(index)) inHand_.push_back(index);
  }
  void follow(Vec2 finger) const;
  /// The put-back sound and the flight home of each thing in hand, and the hint.
  void letGo();
  /// The thing has found its place: it leaves the hand for good, with a sound, and this move is over.
  void arrive(const char* sound = onTargetSound);
  /// What is in hand leaves it where it is, silently.
  void putDown() { inHand_.clear(); }
  void putDown(std::size_t index) { std::erase(inHand_, index); }
  /// For a thing that is turned rather than carried: it stays where it is, and the hint may show again.
  void letGoInPlace();
  /// It leaves the hand silently and flies home, where its icon takes its place.
  void sendHome(Seconds flight);
  /// Runs an action as part of a return, so that the next pick-up cancels it.
  void whileReturning(Node& node, const Action& action);
  void cancelReturn(std::size_t index = 0);

 private:
  void sendHome(std::size_t index, Seconds flight);
  /// After a release with the job undone.
  void hintAgain();

  StepRoom& room_;
  std::vector<Thing> things_;
  OnRelease onRelease_;
  std::function<void(std::size_t)> returned_;
  std::vector<std::size_t> inHand_;
  Nodes returning_;
};

}  // namespace rooms
