#pragma once

#include <random>
#include <set>

#include "tests/players/player.h"

namespace players {

/// Plays as a toddler does. It follows the room's player for a moment, breaks off at a bad time, and misbehaves.
class Masher {
 public:
  Masher(harness::Game& game, std::uint32_t seed);

  /// Mashes at every step on the way, and returns when the room has ended and settled.
  void playThrough();

 private:
  bool followPlayer();
  void misbehave();
  void breakOff();
  void answerNo();
  void grab(Vec2 point);
  void tap(Vec2 point);
  void press(Vec2 point);
  Vec2 somethingInPlay();
  Vec2 anywhere();
  int below(int limit);

  harness::Game& game_;
  std::unique_ptr<Player> player_;
  std::mt19937 random_;
  std::vector<Vec2> recent_;
};

/// The pictures in view in a finished room, but for those that its player says may vary.
std::multiset<std::string> picturesInView(harness::Game& game);

}  // namespace players
