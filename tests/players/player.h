#pragma once

#include <map>

#include "tools/harness/game.h"

namespace players {

using namespace std::chrono_literals;
using engine::Box;
using engine::Seconds;
using engine::Sprite;
using engine::Vec2;

constexpr Vec2 popupNo{384, 62.8};

/// Plays a room as a child does: it looks at the step and at what is shown, and acts only by touches on the screen.
/// Points are in the room's own space. A player that cannot get on throws std::runtime_error.
class Player {
 public:
  explicit Player(harness::Game& game) : game(game) {}
  virtual ~Player() = default;

  /// Plays on from whatever state the room is in, until the next button stands on screen.
  void finish();
  /// Stops as soon as the step is written, in the middle of a gesture if need be.
  void until(int step);
  /// Stops as soon as `enough` holds, which is asked after every frame. Returns false if the room ends first.
  bool playUntil(std::function<bool()> enough);

  /// Whether a picture may differ between two finished rooms, because the child chooses it or it comes and goes.
  virtual bool mayVary(const std::string& /*picture*/) const { return false; }
  /// The loops that rightly sound in the finished room.
  virtual std::vector<std::string> lastingLoops() const { return {}; }

 protected:
  /// Makes the next gesture, chosen from the room's state alone, or none if the room is busy.
  virtual void act() = 0;

  int step() const { return game.room()->step(); }
  /// The topmost shown sprite whose picture's name begins with `stem`, or null.
  const Sprite* find(const std::string& stem) const;
  std::vector<const Sprite*> findAll(const std::string& stem) const;
  std::vector<Vec2> placesOf(const std::string& stem) const;
  /// Whether a done button shows.
  bool hasChosen() const { return find("done_button") != nullptr; }
  /// The middle of a node's part on the screen.
  Vec2 middleOf(const engine::Node& node) const;

  // Gestures. Those that name a picture do nothing while it is not shown, and fail if the screen shows something else
  // where they touch it.
  void tapAt(Vec2 point);
  void tapOn(const Sprite& thing);
  void tapOn(const Sprite& thing, Vec2 point);
  void tap(const std::string& stem);
  /// Taps a picture at a point, as where its touch area is a hit box laid over it.
  void tap(const std::string& stem, Vec2 point);
  /// Drags a thing along a path, as long as the step stays what the pick-up made it, and lets go.
  void carry(const std::string& stem, const std::vector<Vec2>& path);
  void carry(const Sprite& thing, const std::vector<Vec2>& path);
  /// Carries a tool to the first target ring. `reach` is from the finger to the tool's working end.
  void carryToRing(const std::string& stem, Vec2 reach = {});
  /// Rubs with a tool's working end at each of the spots in turn, for so many moves each.
  void rub(const std::string& stem, const std::vector<Vec2>& spots, int moves, Vec2 reach = {});
  /// Tries a favourite out, or keeps what has been tried.
  void choose(const std::string& favourite) { tap(hasChosen() ? "done_button" : favourite); }
  /// Carries a piece that has not been set spinning by a throw to the bin.
  void binLitter(const std::string& stem, Vec2 bin);
  /// A path that goes to and fro over a box, in rows so far apart.
  static std::vector<Vec2> rows(const Box& box, float spacing, Vec2 reach = {});

  // What gestures are made of. The moves return whether the step is still what it was just after the press.
  void press(Vec2 point);
  /// A press on a thing, where the screen shows it at the point or within a fingertip's reach of it; false, with no
  /// press, if it is drawn off the screen. Aimed nowhere, it goes for the middle of what is drawn of the thing.
  bool pressOn(const Sprite& thing);
  bool pressOn(const Sprite& thing, Vec2 point);
  bool glideTo(Vec2 point);
  bool scrubAt(Vec2 point, int moves);
  bool moveTo(Vec2 point);
  void lift();
  void wait(Seconds time);

  harness::Game& game;

 private:
  struct Enough {};

  void afterFrame() const;
  Vec2 onScreen(Vec2 point) const;
  bool nextButtonStands();

  std::function<bool()> enough_;
  Seconds deadline_{0};
  /// Where each thing was on the screen when last found hidden where it was to be touched.
  std::map<const Sprite*, Vec2> hiddenAt_;
  Vec2 finger_;
  int stepInHand_ = 0;
};

/// The player of the room that is running.
std::unique_ptr<Player> playerFor(harness::Game& game);

}  // namespace players
