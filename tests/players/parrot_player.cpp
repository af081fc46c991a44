/*
 * Plays the parrot room by turning the step the room is at into one gesture of the Player base,
 * which calls act() again and again until the next button stands. No progress is kept here, so
 * play can be taken up at whatever step the room has reached. A step without a case gets no
 * gesture, and the base waits before it asks again.
 */
#include "rooms/parrot/steps.h"
#include "tests/players/players.h"

namespace players {
namespace {

using rooms::parrot::Step;

constexpr Box cage{120, 220, 680, 810};

class ParrotPlayer : public Player {
 public:
  using Player::Player;

  bool mayVary(const std::string& picture) const override {
    return picture.starts_with("Bird_tail") || picture.starts_with("Bird_use_dress") ||
           picture.starts_with("crown_use");
  }

 private:
  void act() override {
    switch (static_cast<Step>(step())) {
      // With rows 95 apart, the path crosses the cage at heights 810, 715 and so on down to 240.
      case Step::SpongeWaiting: return carry("sponge_panel", rows(cage, 95));
      case Step::PipeWaiting: return carry("pipe_Thumb", rows(cage, 140, {150, 150}));
      case Step::KeyWaiting: return carryToRing("Keypck", {-50, 0});
      case Step::PluckerWaiting: return carryToRing("plucker_panel", {-60, -70});
      case Step::BrushWaiting: return rub("dust_remove_brush_panel", {{330, 480}, {400, 360}}, 130, {-60, 50});
      case Step::RightWingWaiting: return carry("magnifier_panel", {{490, 483}});
      case Step::LeftWingWaiting: return carry("magnifier_panel", {{216, 509}});
      case Step::RightGermsWaiting:
      case Step::LeftGermsWaiting: return tap("germs_0");
      case Step::FoodWaiting: return carryToRing("capcicum");
      case Step::DressButtonWaiting: return carry("panel_dress_button", {{333, 470}});
      case Step::DressWaiting: return choose("panel_dress_01");
      case Step::CrownButtonWaiting: return carry("crown_use_02", {{318, 795}});
      case Step::CrownWaiting: return choose("crown_panel_01");
      default: return;
    }
  }
};

}  // namespace

std::unique_ptr<Player> parrotPlayer(harness::Game& game) { return std::make_unique<ParrotPlayer>(game); }

}  // namespace players
