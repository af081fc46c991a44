#pragma once

#include "rooms/framework/carrier.h"

namespace rooms {

/// Something that keeps its distance from the finger while a tool is dragged.
struct Rider {
  Node* node = nullptr;
  Vec2 offset{};
};

/// The sound that loops while a tool is in hand.
struct ToolLoop {
  const char* file = nullptr;
  bool waitsForWork = false;
};

constexpr ToolLoop whileHeld(const char* file) { return {file, false}; }
constexpr ToolLoop onceWorking(const char* file) { return {file, true}; }

/// Anything that the child picks up at one step and drags at the next. Let go too early, it flies home.
class Tool {
 public:
  struct Setup {
    AnyStep waiting;
    Node& held;
    /// Touched in place of the tool, and swapped for it. Without one, the tool itself lies in view.
    Node* icon = nullptr;
    Vec2 home;
    /// Without one, the tool's own box counts.
    Rider hitBox{};
    std::vector<Rider> riders{};
    ToolLoop loop{};
    /// Made at the tool once a second.
    const Burst* dust = nullptr;
    OnRelease onRelease = OnRelease::NoHint;
  };

  Tool(StepRoom& room, Setup setup);
  Tool(const Tool&) = delete;
  Tool& operator=(const Tool&) = delete;

  StepRoom& room() const { return room_; }
  Node& held() const { return setup_.held; }
  Vec2 home() const { return setup_.home; }
  const LoopSound& loop() const { return loop_; }
  AnyStep waitingStep() const { return setup_.waiting; }
  bool isInHand() const { return carrier_.isInHand(); }
  /// What does the touching.
  Node& tip() const { return setup_.hitBox.node != nullptr ? *setup_.hitBox.node : held(); }
  bool touches(const Node& target) const { return tip().meets(target); }
  /// Once the target at `done`, one of `targets`, has been dealt with: a drag hint that put the tip nearer it than any
  /// other puts the tip on `next` instead, when it shows again.
  void leadHintOn(const Places& targets, Vec2 done, Vec2 next) const;
  /// For a tool that serves again, at other steps.
  void waitAt(AnyStep waiting) { setup_.waiting = waiting; }
  /// Lets the child pick the tool up again after a delay, unless its work is done: after the last hit of a group the
  /// waiting step does not come back, so nothing can take the tool.
  void resumeAfter(Seconds delay, bool workDone);
  /// The same for a tool that goes straight back into the hand, so that the next move fetches it.
  void backInHandAfter(Seconds delay, bool workDone);

  void onPickUp(Callback callback) { pickedUp_.push_back(std::move(callback)); }
  /// Runs on each move while the tool is in hand, after it has followed the finger.
  void onDrag(std::function<void(const Touch&)> work);
  /// Runs when the tool in hand touches `target`, after `reachTarget`.
  void onReach(const Node& target, Callback reached);
  /// Runs as the tool is let go, just before it starts for home.
  void onLetGo(Callback callback) { letGo_.push_back(std::move(callback)); }
  /// For a tool that stays wherever it is let go at `step`. Let go out of sight or under a button, it flies back to
  /// `restingPlace`, and `broughtBack` runs at once, to show the hint again.
  void keepInReach(AnyStep step, Vec2 restingPlace, Callback broughtBack);
  /// Makes a rider fly to a home of its own when the tool is let go.
  void returnWith(Node& rider, Vec2 ridersHome);
  /// Makes another picture of the tool fly home with it.
  void returnWith(Node& twin) { returnWith(twin, home()); }
  /// For the tool's lather, jet or flame: it shows from the pick-up until it has flown back to its home.
  void showWhileHeld(Node& rider, Vec2 ridersHome);

  /// The tool has found its target: the room gets busy, a sound says so, and this move is over.
  void reachTarget(const char* sound = onTargetSound);
  /// Runs an action as part of the tool's return, so that picking the tool up again cancels it.
  void whileReturning(Node& node, const Action& action) { carrier_.whileReturning(node, action); }
  Action flyHome(Seconds duration = 1s) const { return flyTo(duration, setup_.home); }
  /// The job is done: the room gets busy, and the loop, the dust and the hit box go.
  void finish();
  /// Flies the tool home in a second, where its icon takes its place.
  void putAway();
  /// For dust that must not outlive the job: its newest cloud goes too.
  void clearDust() const;

 private:
  void pickUp();
  void follow(Vec2 finger);
  void letGo();
  void fallSilent();

  StepRoom& room_;
  Setup setup_;
  Carrier carrier_;
  LoopSound loop_;
  std::vector<Callback> pickedUp_;
  std::vector<Callback> letGo_;
  Emitter* newestDust_ = nullptr;
  const Callback makeDust_ = [this] { newestDust_ = &room_.burst(*setup_.dust, held().position()); };
};

}  // namespace rooms
