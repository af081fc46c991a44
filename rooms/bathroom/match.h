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

/// The stick comes from the left and the box from the right.
inline void bringIn(const Match& match, Seconds delay) {
  match.stick.run(wait(delay), slideIn(toTheRight));
  match.box.run(wait(delay), slideIn(toTheLeft));
  match.ring.run(showAfter(delay + 1s));
}

}  // namespace rooms::bathroom
