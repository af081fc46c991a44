#pragma once

#include "rooms/framework/motions.h"
#include "rooms/framework/sounds.h"

namespace rooms {

constexpr const char* touchSound = "button_touch.mp3";
constexpr const char* slideSound = "tools_comes.mp3";
constexpr const char* flyBackSound = "tool_fly_back.mp3";
constexpr const char* changeSound = "Change_Sound.mp3";

// Tools wait a screen's length away from where they are used.
constexpr Vec2 leftward{-1000, 0};
constexpr Vec2 rightward{1000, 0};
constexpr Vec2 upward{0, 1000};
constexpr Vec2 downward{0, -1000};
/// How far below their places the things wait that rise from the bottom of the screen.
constexpr Vec2 sunk{0, -500};

inline Action sound(const char* file) {
  return call([file] { play(file); });
}

/// How most things come and go: a second's move that winds up first.
inline Action slide(Vec2 distance) { return slideOut(distance); }

/// To one size and back to another.
inline Action swell(float peak, float rest = 1, Seconds eachWay = 0.3s) {
  return sequence(scaleTo(eachWay, peak), scaleTo(eachWay, rest));
}

/// The wobble of something soft that has just landed.
inline Action squash() {
  return sequence(scaleTo(0.1s, {0.8, 1}), scaleTo(0.1s, {1, 0.8}), scaleTo(0.1s, 1), scaleTo(0.1s, {1.1, 0.9}),
                  scaleTo(0.1s, {0.9, 1}), scaleTo(0.1s, 1));
}

/// Spins a piece of rubbish into its container, for good.
inline void toss(Node& rubbish, Vec2 from, Vec2 to) {
  rubbish.setPosition(from);
  rubbish.run(rotateTo(0.3s, 720));
  rubbish.run(wait(0.2s), jumpTo(0.3s, to, 30), hide(), call([&rubbish] { rubbish.setPosition({20000, 2000}); }));
}

}  // namespace rooms
