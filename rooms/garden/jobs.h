#pragma once

#include "rooms/garden/scenery.h"
#include "rooms/garden/steps.h"

namespace rooms::garden {

using GardenJob = JobIn<Scenery>;

// The garden has no tray: each tool slides in from a side by itself, and out again.

/// Over the eggs, the nest and the bowl, which are sorted across the close-up and the room by their global z.
constexpr int overTheEggs = 10;

/// Ends the job of a tool that came from the right.
inline void sendOff(Tool& tool) {
  tool.finish();
  tool.held().run(tool.flyHome(), slideOut(toTheRight));
}

/// Hops to a place, tips up for a second, and rights itself.
inline Action pourAt(Vec2 place, float tilt) {
  return sequence(together(hopTo(place), rotateBy(0.5s, tilt)), wait(1s), rotateTo(0.01s, 0));
}

/// The wide, slanting hit box of the rake and of the algae net.
inline Rider broadHead(PropLayer& room) {
  Sprite& hitBox = room.hitBox(hitBoxesWaitAt, {4, 1});
  hitBox.setRotation(25);
  return {&hitBox, {-170, -290}};
}

std::unique_ptr<Job> makeSweeping(Scenery& scenery);
std::unique_ptr<Job> makeRaking(Scenery& scenery);
std::unique_ptr<Job> makeLeafPile(Scenery& scenery);
std::unique_ptr<Job> makeDigging(Scenery& scenery);
std::unique_ptr<Job> makeSowing(Scenery& scenery);
std::unique_ptr<Job> makeWatering(Scenery& scenery);
std::unique_ptr<Job> makeAlgae(Scenery& scenery);
std::unique_ptr<Job> makeNetting(Scenery& scenery);
std::unique_ptr<Job> makeFeeding(Scenery& scenery);
std::unique_ptr<Job> makeFishBack(Scenery& scenery);
std::unique_ptr<Job> makeEggsOut(Scenery& scenery);
std::unique_ptr<Job> makeApples(Scenery& scenery);
std::unique_ptr<Job> makeCobwebs(Scenery& scenery);
std::unique_ptr<Job> makeHouseDust(Scenery& scenery);
std::unique_ptr<Job> makePainting(Scenery& scenery);
std::unique_ptr<Job> makeEggsBack(Scenery& scenery);
std::unique_ptr<Job> makeHoney(Scenery& scenery);

}  // namespace rooms::garden
