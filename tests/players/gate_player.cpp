/*
 * Plays the gate room by mapping each step to a gesture, with several steps sharing one where the
 * same tool or target serves them. Jobs over an area take their finger points from a box or a
 * short list of spots, and jobs marked by a ring leave the target to carryToRing. Only sweep
 * steers by hand, since it picks its target anew after every scrub. The player keeps no state of
 * its own between calls, and steps without a case are left alone.
 */
#include <algorithm>

#include "rooms/gate/steps.h"
#include "tests/players/players.h"

namespace players {
namespace {

using rooms::gate::Step;

// Left, bottom, right, top: the wall spans x 110 to 700 and y 440 to 920.
constexpr Box wall{110, 440, 700, 920};
constexpr Box rabbit{120, 190, 550, 880};
// Shared by the spray and the towel, so both work on the same two spots, 120 apart at one height.
const std::vector<Vec2> windowSpots{{321, 494}, {441, 494}};

class GatePlayer : public Player {
 public:
  using Player::Player;

  // Compares the whole file name, so a picture that merely contains this name is not let off.
  bool mayVary(const std::string& picture) const override { return picture == "Crocodilepck.png"; }
  std::vector<std::string> lastingLoops() const override { return {"fire_burning_new.mp3"}; }

 private:
  void act() override {
    switch (static_cast<Step>(step())) {
      case Step::CutterWaiting:
      case Step::GrassCutterWaiting: return carryToRing("plant_Cut_Thumb");
      case Step::BroomWaiting: return sweep();
      case Step::CleanerWaiting: return rub("Cleaner_Thumb", {{104, 876}, {396, 609}, {673, 936}}, 90);
      case Step::BrushWaiting: return carry("Color_Thumb", rows(wall, 90, {20, 90}));
      case Step::WindowWaiting: return tap("Cracks_Ani");
      case Step::LeftPaneWaiting:
      // A whole pane and a cracked one are tapped alike; the step tells how far the breaking has
      // come, so no taps are counted here.
      case Step::LeftPaneCracked: return tap("Window1");
      case Step::RightPaneWaiting:
      case Step::RightPaneCracked: return tap("Window2");
      case Step::LeftGlassWaiting: return carry("Window_thumb1", {{328, 667}});
      case Step::RightGlassWaiting: return carry("Window_thumb2", {{441, 667}});
      case Step::SprayWaiting: return rub("Spray1", windowSpots, 130, {-125, 85});
      case Step::TowelWaiting: return rub("towel_thumb", windowSpots, 130);
      case Step::AxeWaiting: return rub("Axe_use", {{450, 109}, {200, 109}}, 130, {-120, 0});
      case Step::FirstDigWaiting:
      case Step::SecondDigWaiting:
      // The three digs need no points of their own, because the ring is looked for again on each
      // call.
      case Step::ThirdDigWaiting: return carryToRing("handel_Thumb", {-70, -60});
      case Step::SoapWaiting: return carry("Soappck", rows(rabbit, 40));
      case Step::ShowerWaiting: return carry("Shower_thumb", rows(rabbit, 110, {-100, -130}));
      case Step::DryerWaiting: return rub("Glower_thumb", {{355, 550}, {355, 300}}, 130, {-210, -15});
      case Step::BottleWaiting: return carryToRing("liquid_Thumb");
      case Step::CottonWaiting: return rub("Rui_Thumb", {{313, 449}, {501, 499}, {247, 512}}, 90, {-40, -20});
      case Step::ScissorsWaiting: return carryToRing("Sccior_thumb");
      case Step::CarrotWaiting: return carryToRing("Carrotpck");
      case Step::ShaperWaiting: return carryToRing("Shaper_thumb", {-40, -170});
      case Step::FirstTurnWaiting:
      case Step::SecondTurnWaiting:
      case Step::ThirdTurnWaiting: return tap("Round5");
      case Step::SeedsWaiting: return carryToRing("seed_bag_Thumb");
      case Step::WandWaiting: return carryToRing("Wand_thumb");
      case Step::LampWaiting: return tap("Torchspck", {660, 865});
      case Step::OilWaiting: return carry("Bottle_up01", {{379, 715}});
      case Step::StickWaiting: return carry("fire_stick02", {{450, 90}});
      // The same stick as in StickWaiting, but now it goes to the ring, with an offset, instead of
      // to the fixed point {450, 90}.
      case Step::FlameWaiting: return carryToRing("fire_stick02", {-55, 60});
      default: return;
    }
  }

  /// Keeps the bristles on whichever leaf lies furthest to the left.
  void sweep() {
    const Sprite* broom = find("Broom_thumb");
    if (broom == nullptr || !pressOn(*broom)) return;
    // The leaves are looked up again after every scrub, so one that has gone or moved is not
    // chased at its old place. An empty list ends the loop.
    for (auto leaves = findAll("Leaf5"); !leaves.empty(); leaves = findAll("Leaf5")) {
      // Dereferencing the result is valid only because the loop condition has ruled out an empty
      // list.
      const Sprite* last = *std::ranges::min_element(leaves, {}, [](const Sprite* leaf) { return leaf->position().x; });
      // The finger stays 5 left of the leaf and 140 above it: a leaf at {200, 300} puts it at
      // {195, 440}. A scrub that returns false breaks out, so the broom is still let go below.
      if (!scrubAt(last->position() + Vec2{-5, 140}, 4)) break;
    }
    lift();
  }
};

}  // namespace

std::unique_ptr<Player> gatePlayer(harness::Game& game) { return std::make_unique<GatePlayer>(game); }

}  // namespace players
