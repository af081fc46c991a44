/*
 * Plays the garden one step at a time, with act choosing the gesture for the current step. Fixed
 * points and boxes serve some jobs, while runErrand, binAnApple and catchHoney pick their target
 * by where it lies, how large it is or how low it has fallen. Nothing is remembered between calls
 * here, so a job with several things to move is worked off one thing per call while its step
 * lasts. Boxes are written left, bottom, right, top, and y grows upwards.
 */
#include <algorithm>

#include "rooms/garden/steps.h"
#include "tests/players/players.h"

namespace players {
namespace {

using rooms::garden::Step;

constexpr Vec2 broadHead{-170, -290};
constexpr Vec2 hoop{-120, -30};
constexpr Box birdHouse{120, 260, 560, 900};

class GardenPlayer : public Player {
 public:
  using Player::Player;

  /// The bird house wears whichever coat the child left it in.
  bool mayVary(const std::string& picture) const override { return picture.starts_with("bg_bird_house"); }

 private:
  void act() override {
    switch (static_cast<Step>(step())) {
      case Step::BroomWaiting: return rub("dust_broom", {{574, 346}, {366, 582}, {159, 331}}, 90, {35, -150});
      case Step::RakeWaiting: return carry("Lil_clean89", rows({110, 440, 590, 680}, 110, broadHead));
      case Step::PileWaiting: return carry("Leaf_full", {{100, 120}});
      case Step::ShovelWaiting: return carryToRing("handel_01", {70, -60});
      case Step::SeedsWaiting: return carryToRing("seed_bag_1");
      case Step::WaterWaiting: return carryToRing("flower_water_pot");
      case Step::PondWaiting: return tap("Bg_water");
      case Step::AlgaeNetWaiting: return carryToRing("Lil_cleanpck", broadHead);
      case Step::FishNetWaiting: return carryToRing("Back_side", hoop);
      // No offset is passed along here, so it is taken off by hand: {155, 100} less {-120, -30}
      // puts the finger at {275, 130} and the hoop over {155, 100}.
      case Step::FishInNet: return carry("Back_side", {Vec2{155, 100} - hoop});
      case Step::FoodWaiting: return carry("fishfood_box", {{331, 546}});
      case Step::FishGoingBack: return runErrand("fish_0", {0, 0, 330, 130});
      case Step::BirdHouseWaiting: return tap("bg_bird_house");
      case Step::EggsGoingOut: return runErrand("eggpck", {200, 220, 560, 250});
      case Step::ApplesWaiting: return binAnApple();
      case Step::WebRemoverWaiting: return rub("spider_tool", placesOf("spider_0"), 45, {-150, 190});
      case Step::DustBrushWaiting: return rub("dust_remove_brush", {{673, 534}, {320, 795}, {93, 409}}, 90);
      case Step::Painting: return paint();
      // The stem is the same as for EggsGoingOut; only the start box differs, here x 560 to 710
      // and y 100 to 160.
      case Step::EggsGoingBack: return runErrand("eggpck", {560, 100, 710, 160});
      case Step::CombWaiting: return tap("honey_bg");
      case Step::HoneyBowlWaiting: return catchHoney();
      default: return;
    }
  }

  /// Picks up something that still lies at the start, and takes it to the rings that show.
  void runErrand(const std::string& stem, const Box& start) {
    const auto things = findAll(stem);
    // A thing that has left the start box may still show under the same stem, so position decides
    // what is still to be taken.
    const auto waiting =
        std::ranges::find_if(things, [&start](const Sprite* thing) { return start.contains(thing->position()); });
    if (waiting == things.end()) return;
    if (!pressOn(**waiting, (*waiting)->position())) return;
    // The rings are looked up once, after the press; one that appears during the glides is not
    // visited.
    for (const Vec2 ring : placesOf("Roundpck")) glideTo(ring);
    lift();
  }

  void binAnApple() {
    for (const Sprite* apple : findAll("apple")) {
      // Apples shrink as they drop into the basket, so one at scale 0.8 is skipped and the next at
      // full size is carried.
      if (apple->scale().x >= 1) return carry(*apple, {{340, 90}});
    }
  }

  void paint() {
    // Painting and finishing fall in separate calls: the brush goes over the house until a choice
    // counts as made, and a later call taps the button.
    if (hasChosen()) return tap("done_button");
    carry("panel_color_brush", rows(birdHouse, 80, {-15, 150}));
  }

  /// Keeps the bowl moving under the lowest drop that can still be caught.
  void catchHoney() {
    const Sprite* bowl = find("bowl_honeypck");
    if (bowl == nullptr || !pressOn(*bowl)) return;
    // The scrub is the loop's condition, so the bowl moves before the drops are looked at, and a
    // scrub that returns false leads to the lift.
    for (float x = bowl->position().x; scrubAt({x, 91}, 2);) {
      auto drops = placesOf("honey_drop");
      // Drops below y 80 are given up: with drops at 60, 150 and 300, the bowl heads for the x of
      // the one at 150.
      std::erase_if(drops, [](Vec2 drop) { return drop.y < 80; });
      // The minimum of an empty list is undefined, so with no drop left the bowl stays at its last
      // x.
      if (!drops.empty()) x = std::ranges::min(drops, {}, &Vec2::y).x;
    }
    lift();
  }
};

}  // namespace

std::unique_ptr<Player> gardenPlayer(harness::Game& game) { return std::make_unique<GardenPlayer>(game); }

}  // namespace players
