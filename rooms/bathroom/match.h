#pragma once

#include "rooms/framework/match.h"

// The glass candle and the chandelier are lit with the same kind of match.

namespace rooms::bathroom {

constexpr Match::Layout matchLayout{.boxParkedAt = {904.4, 183.9},
                                    .stickParkedAt = {-388.4, 131.6},
                                    .stickHome = {111.6, 131.6},
                                    .flameHome = {477.6, 144.9},
                                    .ringAt = {390, 132.5},
                                    .coldHeadWaitsAt = {3393.6, 545.4},
                                    .burningHeadWaitsAt = {3266.4, 537.2}};

/// Where the match's head is drawn, from the middle of its stick, and where its flame rides from the finger.
constexpr Vec2 matchHead{-41, 47};
constexpr Vec2 matchFlame{-40, 45};

/// The hint takes the match by its stick, toward the end it is held by, and leads it to where the ring lies halfway
/// between the finger and the head, so that both are on it.
constexpr Vec2 byTheStick = matchLayout.stickHome + Vec2{15, -18};
constexpr Vec2 headOnTheRing = matchLayout.ringAt - matchHead * 0.5F;

/// Where the finger holds the lit match with `wick` halfway between the finger and the flame.
constexpr Vec2 flameOn(Vec2 wick) { return wick - matchFlame * 0.5F; }

/// The stick comes from the left and the box from the right.
inline void bringIn(const Match& match, Seconds delay) {
  match.stick.run(wait(delay), slideIn(toTheRight));
  match.box.run(wait(delay), slideIn(toTheLeft));
  match.ring.run(showAfter(delay + 1s));
}

}  // namespace rooms::bathroom
