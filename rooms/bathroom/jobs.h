/*
 * Declares the factories that build the room's jobs. Each takes the one shared Scenery and returns
 * an owning pointer to the Job base, so a job's class can stay private to its source file. The
 * jobs keep references into the Scenery, which must therefore outlive them.
 */
#pragma once

#include "rooms/bathroom/scenery.h"
#include "rooms/bathroom/steps.h"

namespace rooms::bathroom {

using BathJob = JobIn<Scenery>;

/// A tool's icon before the tray has brought it, and its place on the tray.
constexpr Vec2 iconParkedAt{-390.8, 102.8};
// This is 500 to the right of iconParkedAt at the same height, so an icon moves level with the
// tray that brings it.
constexpr Vec2 iconHome{109.2, 102.8};

std::unique_ptr<Job> makeTrash(Scenery& scenery);
std::unique_ptr<Job> makeWallDust(Scenery& scenery);
std::unique_ptr<Job> makeSpray(Scenery& scenery);
std::unique_ptr<Job> makeTowel(Scenery& scenery);
std::unique_ptr<Job> makePainting(Scenery& scenery);
std::unique_ptr<Job> makeWater(Scenery& scenery);
std::unique_ptr<Job> makePetals(Scenery& scenery);
std::unique_ptr<Job> makeCandle(Scenery& scenery);
std::unique_ptr<Job> makeCandleFire(Scenery& scenery);
std::unique_ptr<Job> makeDrain(Scenery& scenery);
std::unique_ptr<Job> makeStains(Scenery& scenery);
std::unique_ptr<Job> makePlug(Scenery& scenery);
std::unique_ptr<Job> makeBrushing(Scenery& scenery);
std::unique_ptr<Job> makeTracing(Scenery& scenery);
std::unique_ptr<Job> makeCarving(Scenery& scenery);
std::unique_ptr<Job> makeWheel(Scenery& scenery);
std::unique_ptr<Job> makeValve(Scenery& scenery);
std::unique_ptr<Job> makeLooseBricks(Scenery& scenery);
std::unique_ptr<Job> makeMasonry(Scenery& scenery);
std::unique_ptr<Job> makeTorch(Scenery& scenery);
std::unique_ptr<Job> makeChandelier(Scenery& scenery);

}  // namespace rooms::bathroom
