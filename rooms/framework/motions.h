#pragma once

#include "rooms/framework/several.h"

namespace rooms {

/// Where a node goes that is done with: far outside the screen.
constexpr Vec2 parkingPlace{2000, 2000};

inline void park(Node& node) { node.setPosition(parkingPlace); }
/// Stops, hides and parks a marker or anything else that has served its purpose.
void retire(Node& node);
void retire(const Nodes& nodes);

/// Arrives with a little overshoot.
Action slideIn(Vec2 distance, Seconds duration = 1s);
/// Winds up, then leaves.
Action slideOut(Vec2 distance, Seconds duration = 1s);
/// The flight of something that goes back to its place.
Action flyTo(Seconds duration, Vec2 place);
/// The hop with which a tool sets about its work.
Action hopTo(Vec2 place, Seconds duration = 0.5s);
Action showAfter(Seconds delay);
Action hideAfter(Seconds delay);
Action showFor(Seconds duration);
Action hideFor(Seconds duration);
/// Breathes between two sizes for ever, once a second.
Action pulse(Scale first, Scale second);
/// How a close-up closes, and with it whatever lies over it.
Action shrinkAway();
/// Starts a motion on each node, `gap` after the one before.
void oneByOne(const Nodes& row, Seconds delay, Seconds gap, const Action& motion);
/// Shows two pictures of one thing in turn for ever, each for so long.
void takeTurns(const Nodes& first, const Nodes& second, Seconds turn);

}  // namespace rooms
