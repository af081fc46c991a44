#pragma once

#include "rooms/parrot/scenery.h"
#include "rooms/parrot/steps.h"

namespace rooms::parrot {

using ParrotJob = JobIn<Scenery>;

/// Where a tool lies on the tray, and where it waits for its turn.
constexpr Vec2 trayPlace{187.2, 125.3};
constexpr Vec2 offTray{-312.8, 125.3};
/// Where the sponge, the pipe and the key appear as they are picked up.
constexpr Vec2 besideIcon{248.4, 114.48};
/// Where a hit box waits until its tool is first moved.
constexpr Vec2 outOfReach{3518.4, 612.48};

/// The sounds of a change of tools, with a second pair of sounds on top.
inline void cueLoudToolChange(Room& room) {
  room.playAfter(1s, putBackSound);
  room.playAfter(2s, arrivalSound);
  room.cueToolChange();
}

std::unique_ptr<Job> makeSponge(Scenery& scenery);
std::unique_ptr<Job> makePipe(Scenery& scenery);
std::unique_ptr<Job> makeKey(Scenery& scenery);
std::unique_ptr<Job> makeLeaves(Scenery& scenery);
std::unique_ptr<Job> makeDust(Scenery& scenery);
std::unique_ptr<Job> makeGermHunt(Scenery& scenery);
std::unique_ptr<Job> makeFeeding(Scenery& scenery);
std::unique_ptr<Job> makeDress(Scenery& scenery);
std::unique_ptr<Job> makeCrown(Scenery& scenery);

}  // namespace rooms::parrot
