#pragma once

#include "rooms/framework/prop_layer.h"

// The distances, places and looks with which the first seven rooms are laid out.

namespace rooms {

// Trays, tools and panels wait this far from where they stand in view.
constexpr Vec2 toTheLeft{-500, 0};
constexpr Vec2 toTheRight{500, 0};
constexpr Vec2 toTheTop{0, 500};
constexpr Vec2 toTheBottom{0, -500};

/// Where a tool's hit box waits until the tool is first moved.
constexpr Vec2 hitBoxesWaitAt{3101, 90};
/// Beyond even the parking place, so that nothing parked there is met.
constexpr Vec2 farAway{8000, 8000};

/// For the places where a tool has work to do.
constexpr int zoneZ = 15;
constexpr int hitBoxZ = 30;

constexpr Look hidden{.hidden = true};
constexpr Look transparent{.opacity = 0};

}  // namespace rooms
