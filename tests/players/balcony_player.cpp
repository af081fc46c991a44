/*
 * Plays the balcony room by answering the game's current step with one gesture, such as a tap, a
 * rub or a carry along given points. A call of act() returns after that gesture, so a new step is
 * met at the next call. The flies and the diamonds depend on where sprites stand at that moment,
 * so they have methods of their own that look first. The class is local to this file, and
 * balconyPlayer() hands it out as a Player.
 */
#include <algorithm>

#include "rooms/balcony/steps.h"
#include "tests/players/players.h"

namespace players {
namespace {

using rooms::balcony::Step;

constexpr Vec2 bin{110, 100};
constexpr Vec2 toyBox{94, 430};
constexpr Box pillar{325, 250, 445, 640};

class BalconyPlayer : public Player {
 public:
  using Player::Player;

  // A digit from 1 to 5 must follow the stem at once, so the place of the first such digit is
  // compared with the stem's length. well_2 may vary, but well_thume_1 may not: its first digit is
  // at 11, not at 5.
  bool mayVary(const std::string& picture) const override {
    return std::ranges::any_of(std::array{"whait_piller", "well_", "flower_", "carpet_"}, [&](const char* stem) {
      return picture.starts_with(stem) && picture.find_first_of("12345") == std::string_view(stem).size();
    });
  }

 private:
  void act() override {
    switch (static_cast<Step>(step())) {
      case Step::TrashWaiting: return binLitter("dustbin_Dust", bin);
      case Step::NetWaiting: return chaseFlies();
      case Step::TableWaiting: return tap("dustpck");
      case Step::SprayWaiting: return rub("spray_01", {{548, 304}, {210, 327}}, 130, {-125, 45});
      case Step::CleanerWaiting: return rub("Cleanerpck", {{534, 256}, {382, 217}, {265, 243}}, 90);
      case Step::PlateWaiting: return tap("broken_plet2");
      case Step::CupWaiting: return tap("rotet_cup_1");
      case Step::SaucerWaiting: return tap("broken_plet1");
      case Step::GlueWaiting: return carryToRing("glue_thume", {-95, 0});
      case Step::PieceWaiting: return tap("Saucers_p_2");
      case Step::ClosedBoxWaiting:
      case Step::OpenBoxWaiting: return tap("close_box");
      case Step::TeddyWaiting: return carry("obj_1", {toyBox});
      case Step::BallWaiting: return carry("obj_2", {toyBox});
      case Step::DrumWaiting: return carry("obj_3", {toyBox});
      case Step::TrainWaiting: return carry("obj_4", {toyBox});
      case Step::DuckWaiting: return carry("obj_5", {toyBox});
      case Step::FoldedChairWaiting:
      case Step::ChairBackWaiting: return tap("crose_chair");
      case Step::BrokenChairWaiting: return tap("broken_chair");
      case Step::LegWaiting: return carry("chair_lag_thume", {{428, 490}});
      case Step::FirstNutWaiting:
      case Step::SecondNutWaiting: return carryToRing("nut_1");
      case Step::FirstBlowsWaiting:
      case Step::SecondBlowsWaiting: return carryToRing("hammer_thume", {35, 140});
      case Step::PillarWaiting: return tap("broken_pillurs1pck", {672, 512});
      case Step::LowerMouldWaiting: return carry("piller_boxpck", {{384, 361}});
      case Step::UpperMouldWaiting: return carry("piller_box_2", {{388, 526}});
      case Step::FirstCementWaiting:
      case Step::SecondCementWaiting: return carryToRing("handel_youse1", {-65, -70});
      case Step::UpperMouldDry: return tap("piller_box_2");
      case Step::LowerMouldDry: return tap("piller_boxpck");
      case Step::GoldWaiting: return rub("glod_brush_thume1", {{383, 272}, {384, 452}, {383, 616}}, 90, {65, 100});
      case Step::PaletteWaiting: return tap("glod_brush_thume2");
      case Step::Painting:
        // One step covers both the painting and its end, so hasChosen() decides between another
        // pass of the brush and the button.
        return hasChosen() ? tap("done_button") : carry("blue_brush_thume02", rows(pillar, 25, {25, 40}));
      case Step::GarlandWaiting: return choose("well_thume_1");
      case Step::PotWaiting:
      case Step::WeedWaiting: return tap("broken_flower");
      case Step::SeedsWaiting: return carryToRing("seed_bag_thume_2");
      case Step::CanWaiting: return carryToRing("water_blow");
      case Step::DiamondsWaiting: return setDiamond();
      case Step::CarpetWaiting: return choose("carpet_thume_1");
      // Steps without a case get no input.
      default: return;
    }
  }

  /// Keeps the net's mouth on a ring for as long as there is one.
  void chaseFlies() {
    const Sprite* net = find("netpck");
    if (net == nullptr || !pressOn(*net)) return;
    // The ring is looked up anew each round, since the one before may be gone by then.
    while (const Sprite* ring = find("Roundpck")) {
      // The pointer is held off the ring by the distance to the net's mouth: for a ring at (300,
      // 500) it goes to (255, 390).
      if (!scrubAt(ring->position() - Vec2{45, 110}, 2)) break;
    }
    // Reached however the loop ends, so the net is not left held.
    lift();
  }

  /// Takes a diamond that stands on its card up to the row of sockets, and along it.
  void setDiamond() {
    for (const Sprite* diamond : findAll("chair_dimond_")) {
      const Vec2 at = diamond->position();
      // A height under 100 means still on the card. One at (200, 60) goes straight up to (200,
      // 537) and then across to (384, 537). The return leaves further diamonds to later calls.
      if (at.y < 100) return carry(*diamond, {{at.x, 537}, {384, 537}});
    }
  }
};

}  // namespace

std::unique_ptr<Player> balconyPlayer(harness::Game& game) { return std::make_unique<BalconyPlayer>(game); }

}  // namespace players
