#pragma once

#include "rooms/window/scenery.h"
#include "rooms/window/steps.h"

namespace rooms::window {

using WindowJob = JobIn<Scenery>;

/// Three short showers of chips or shards, one for each blow.
inline Action threeShowers(Seconds firstAfter) {
  return sequence(wait(firstAfter), showFor(0.25s), repeat(2, wait(1.25s), showFor(0.25s)));
}

// The close-ups have no tray: their tools come in from the left by themselves.
inline Action enter(Seconds delay) { return sequence(wait(delay), slideIn({600, 0})); }
inline Action leave(Seconds delay) { return sequence(wait(delay), slideOut({-600, 0})); }

/// A tub of cement and a trowel. The trowel is two pictures, loaded and empty, that travel together.
struct CementKit {
  static constexpr Vec2 home{451.2, 202.8};

  explicit CementKit(PropLayer& room)
      : Cement_Bowl(room.sprite("cement_bowlpck.png", {-205.6, 98.4}, onTray)),
        Cement_Tool(
            room.family("cement_Tool%dpck.png", Places(2, {-148.8, 202.8}), {.z = toolZ, .anchor = {0.6, 0.6}})) {}

  Sprite& loaded() const { return Cement_Tool[0]; }
  Sprite& empty() const { return Cement_Tool[1]; }
  Nodes all() const { return {Cement_Bowl, loaded(), empty()}; }
  static Action springHome() { return backOut(moveTo(1s, home)); }

  Sprite& Cement_Bowl;
  Sprites Cement_Tool;
};

/// Makes a tool one of many: its supply stays in view, and each pick-up takes a fresh one from it.
inline void takeFromSupply(Tool& tool, Node& supply, Vec2 at) {
  tool.onPickUp([&tool, &supply, at] {
    supply.show();
    tool.held().setPosition(at);
  });
}

std::unique_ptr<Job> makeAxe(Scenery& scenery);
std::unique_ptr<Job> makePillar(Scenery& scenery);
std::unique_ptr<Job> makeHammering(Scenery& scenery);
std::unique_ptr<Job> makeCement(Scenery& scenery);
std::unique_ptr<Job> makeTiles(Scenery& scenery);
std::unique_ptr<Job> makeVine(Scenery& scenery);
std::unique_ptr<Job> makeDirt(Scenery& scenery);
std::unique_ptr<Job> makeWallPaint(Scenery& scenery);
std::unique_ptr<Job> makeRoofCement(Scenery& scenery);
std::unique_ptr<Job> makeRoofTiles(Scenery& scenery);
std::unique_ptr<Job> makeRoofPaint(Scenery& scenery);
std::unique_ptr<Job> makeFlowerCatch(Scenery& scenery);
std::unique_ptr<Job> makePlanting(Scenery& scenery);
std::unique_ptr<Job> makeRiver(Scenery& scenery);

}  // namespace rooms::window
