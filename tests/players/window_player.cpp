/*
 * Plays the window room by choosing one gesture for the step that the room is at; a step without a
 * case gets none. Most gestures are single calls to the base class, while painting the roof and
 * catching flowers work out their positions from the sprites found at that moment.
 */
#include <algorithm>

#include "rooms/window/steps.h"
#include "tests/players/players.h"

namespace players {
namespace {

using rooms::window::Step;

constexpr Box wall{350, 180, 650, 760};
constexpr Vec2 hole{400, 470};
// The brush works 100 above the finger, so this is subtracted from a target to get the finger's
// place.
constexpr Vec2 brushReach{0, 100};
constexpr Vec2 trowelReach{-60, -60};

class WindowPlayer : public Player {
 public:
  using Player::Player;

 private:
  void act() override {
    switch (static_cast<Step>(step())) {
      case Step::AxeWaiting: return carryToRing("Axe_Thumb", {-110, 10});
      case Step::CraneWaiting: return carryToRing("Crain1");
      case Step::CrackWaiting: return tap("Crackpck");
      case Step::HammerWaiting: return carryToRing("Hammer1", {110, 90});
      case Step::FirstCoatWaiting:
      case Step::SecondCoatWaiting:
      case Step::SmoothingWaiting: return carry("cement_Tool", {hole});
      case Step::TilesWaiting: return carry("Tiles_thumb", {hole});
      case Step::CutterWaiting: return carryToRing("plant_Cut_Thumb");
      case Step::CleanerWaiting: return rub("Cleaner_Thumb", {{475, 830}, {439, 495}, {568, 176}}, 90);
      case Step::WallBrushWaiting: return carry("Color_Tool", rows(wall, 95, brushReach));
      case Step::RoofWaiting: return tap("Roof_Damaged");
      case Step::TrowelWaiting:
      case Step::TrowelInHand: return carryToRing("cement_Tool", trowelReach);
      case Step::RoofTileWaiting: return carryToRing("Roof_Thumb");
      case Step::RoofBrushWaiting: return paintRoof();
      case Step::GrassWaiting: return tap("Grasspck");
      case Step::BasketWaiting: return catchFlowers();
      case Step::FlowerWaiting: return carryToRing("Bascket_up");
      case Step::RiverWaiting: return tapAt({130, 65});
      case Step::NetWaiting: return carryToRing("top_side", {-120, -30});
      default: return;
    }
  }

  void paintRoof() {
    std::vector<Vec2> path;
    for (const Sprite* part : findAll("Roof0")) {
      // Each part gets two stops, 50 to either side of its middle: one at (300, 700) sends the
      // finger to (350, 600), then (250, 600). All stops go into one path, so a single carry
      // covers every part.
      for (const float side : {50.0f, -50.0f}) path.push_back(part->position() + Vec2{side, 0} - brushReach);
    }
    carry("Color_Tool", path);
  }

  /// Keeps the basket jiggling under the lowest flower that is still falling.
  void catchFlowers() {
    const Sprite* basket = find("Bascket1");
    if (basket == nullptr || !pressOn(*basket)) return;
    for (int turn = 0; turn < 100; ++turn) {
      auto falling = findAll("Flowerpck");
      // The basket is held at height 80, so flowers under 60 are given up. With flowers at 50, 200
      // and 400, it goes for the one at 200.
      std::erase_if(falling, [](const Sprite* flower) { return !flower->isRunning() || flower->position().y < 60; });
      const auto lowest = std::ranges::min_element(falling, {}, [](const Sprite* one) { return one->position().y; });
      // With no flower left to catch, the basket's own x is used and it stays where it is. The
      // flowers are looked up again each turn because they move, and a scrub that returns false
      // ends the loop early, with the lift still to follow.
      if (!scrubAt({(lowest != falling.end() ? *lowest : basket)->position().x, 80}, 4)) break;
    }
    lift();
  }
};

}  // namespace

std::unique_ptr<Player> windowPlayer(harness::Game& game) { return std::make_unique<WindowPlayer>(game); }

}  // namespace players
