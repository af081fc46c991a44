/*
 * Plays the bedroom by turning the room's current step into one gesture: act reads the step, makes
 * the matching tap, rub, carry or choice, and does nothing for steps it does not list. No progress
 * is stored here, so each call starts from the step and the sprites found at that moment. Where
 * shelve and hangUp press by hand, they hold the dress through their moves and let go with lift at
 * the end.
 */
#include "rooms/bedroom/steps.h"
#include "tests/players/players.h"

namespace players {
namespace {

using rooms::numbered;
using rooms::bedroom::Step;

constexpr Vec2 bin{110, 110};
constexpr Vec2 bed{650, 330};
constexpr Vec2 campfire{400, 545};

class BedroomPlayer : public Player {
 public:
  using Player::Player;

  bool mayVary(const std::string& picture) const override { return picture.find("_youse_") != std::string::npos; }
  std::vector<std::string> lastingLoops() const override { return {"fire_burning_new.mp3"}; }

 private:
  void act() override {
    switch (static_cast<Step>(step())) {
      case Step::TrashWaiting: return binLitter("dustbin_Dust", bin);
      case Step::BroomWaiting: return clean("Broom", "floor_dust", {35, -130});
      case Step::CleanerWaiting: return clean("wall_Cleaner", "wall_dust");
      case Step::PotWaiting: return tap("flower_pot_bg");
      case Step::ColourWaiting: return browse("pot_colour_thumb_2");
      case Step::PatternWaiting: return browse("pot_pattern_thumb_4");
      case Step::FlowerWaiting: return browse("flower_thumb_1");
      case Step::StonesWaiting: return tap("stone_down");
      case Step::LogsWaiting: return carry("wood_thumb", {campfire});
      // Subtracting the offset sends the finger to {265, 335}, so the point 135 right of it and
      // 210 above it falls on the campfire.
      case Step::FireToolWaiting: return carry("fire_tool", {campfire - Vec2{135, 210}});
      case Step::Dress6Waiting:
      case Step::Dress5Waiting:
      case Step::Dress4Waiting:
      case Step::Dress3Waiting:
      case Step::Dress2Waiting:
      // Relies on the waiting steps lying three apart in the enum, with Dress6 first: an offset of
      // 3 gives 6 - 1 = 5, and an offset of 15 gives 1.
      case Step::Dress1Waiting: return shelve(6 - (step() - static_cast<int>(Step::Dress6Waiting)) / 3);
      case Step::LeftDoorWaiting: return tap("laft_close_dor1");
      case Step::RightDoorWaiting: return tap("laft_close_dor2");
      case Step::SpiderToolWaiting: return clean("spayder_tool", "spayder_dust", {150, 190});
      case Step::BrushWaiting: return clean("brush_tool", "cabat_dust");
      case Step::ConveyorRunning: return hangUp();
      case Step::ChandelierWaiting: return tap("Chandelier_youse");
      case Step::ChoiceWaiting: return browse("Chandelier_thumb_4");
      default: return;
    }
  }

  void clean(const std::string& tool, const std::string& dirt, Vec2 reach = {}) {
    rub(tool, placesOf(dirt), 62, reach);
  }

  /// Turns the page if the favourite is on the other one.
  void browse(const std::string& favourite) { choose(find(favourite) != nullptr ? favourite : "next_button1"); }

  /// Holds the dress over the shelf until its silhouette comes by.
  void shelve(int dress) {
    const Sprite* onBed = find(numbered("bed_dress_%d", dress));
    // With no such dress in view, or a press that fails, this try ends without scrubbing or
    // lifting.
    if (onBed == nullptr || !pressOn(*onBed, bed)) return;
    scrubAt({450, 98}, 400);
    lift();
  }

  void hangUp() {
    for (const Sprite* dress : findAll("panel_dress_thumb_00")) {
      // Thumbs lying off the screen are passed over; the first one on it is hung, and the others
      // wait for later calls.
      if (!harness::screen.contains(dress->position())) continue;
      if (!pressOn(*dress, dress->position())) return;
      // With no silhouette in view, the dress is let go where it was picked up.
      if (const Sprite* silhouette = find("cabat_dress_shadow")) glideTo(silhouette->position());
      lift();
      return wait(0.6s);
    }
  }
};

}  // namespace

std::unique_ptr<Player> bedroomPlayer(harness::Game& game) { return std::make_unique<BedroomPlayer>(game); }

}  // namespace players
