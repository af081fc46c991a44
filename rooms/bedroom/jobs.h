#pragma once

#include "rooms/bedroom/scenery.h"
#include "rooms/bedroom/steps.h"

namespace rooms::bedroom {

using BedroomJob = JobIn<Scenery>;

// There is no tray here: tools come in from the left by themselves, and panels rise from below.

constexpr int panelZ = 10;
constexpr Look onPanel{.z = panelZ};
constexpr Vec2 panelParkedAt{385.2, -395.4};

/// How far a shelf carries a dress while it hops on.
constexpr Vec2 shelfLead{-70, 0};

std::unique_ptr<Job> makeTrash(Scenery& scenery);
std::unique_ptr<Job> makeFloor(Scenery& scenery);
std::unique_ptr<Job> makeWall(Scenery& scenery);
std::unique_ptr<Job> makeFlowerPot(Scenery& scenery);
std::unique_ptr<Job> makeLogs(Scenery& scenery);
std::unique_ptr<Job> makeFire(Scenery& scenery);
std::unique_ptr<Job> makeMovingShelf(Scenery& scenery);
std::unique_ptr<Job> makeDoors(Scenery& scenery);
std::unique_ptr<Job> makeCobwebs(Scenery& scenery);
std::unique_ptr<Job> makeCabinet(Scenery& scenery);
std::unique_ptr<Job> makeConveyor(Scenery& scenery);
std::unique_ptr<Job> makeChandelier(Scenery& scenery);

}  // namespace rooms::bedroom
