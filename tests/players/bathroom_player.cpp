/*
 * Plays the bathroom by answering the game's current step with one gesture, or with a longer
 * routine where the gesture depends on what is on show. Each call of act() first sets apart the
 * run of steps that fit pieces, then picks by the step. Binning, painting, tracing and fitting
 * find their sprites anew at each call and simply return when there is nothing to take hold of, so
 * a later call can try again. bathroomPlayer() gives out the class, which is local to this file,
 * as a Player.
 */
#include <algorithm>
#include <cmath>

#include "rooms/bathroom/steps.h"
#include "tests/players/players.h"

namespace players {
namespace {

using rooms::bathroom::Step;

// Where the pen writes, relative to the pointer. Subtracting it from a target gives the place for
// the pointer: a dot at (300, 400) is reached from (395, 450).
constexpr Vec2 nib{-95, -50};
constexpr Vec2 bladeTip{-80, -85};
constexpr Vec2 overTheBowl{408, 634};

class BathroomPlayer : public Player {
 public:
  using Player::Player;

  bool mayVary(const std::string& picture) const override { return picture.starts_with("window_pattern_youse"); }

 private:
  void act() override {
    // Compares the steps as numbers, so it relies on the order of Step: the first bound is
    // included, WheelWhole is not.
    if (step() >= static_cast<int>(Step::FirstPieceWaiting) && step() < static_cast<int>(Step::WheelWhole)) {
      return fitPiece();
    }
    switch (static_cast<Step>(step())) {
      case Step::TrashWaiting: return binTrash();
      case Step::SpongeWaiting:
        return rub("wall_Cleaner", {{102, 450}, {99, 640}, {212, 870}, {333, 698}, {490, 420}}, 50);
      case Step::WindowWaiting: return tap("window_bgpck", {616, 640});
      case Step::SprayWaiting: return carry("cleaing_spray_1", {{394, 567}});
      case Step::TowelWaiting: return rub("towel_thumb", {{385, 580}}, 250);
      case Step::Painting: return paint();
      case Step::BowlWaiting: return tap("bowl_dirty1");
      case Step::TankWaiting: return carry("water_tank", {overTheBowl});
      case Step::PlateWaiting: return carry("platepck", {overTheBowl});
      case Step::GlassWaiting: return tap("glass_candle_drity1");
      case Step::CandleWaiting: return carry("candle_popup", {{397, 630}});
      case Step::StickWaiting:
      case Step::LastStickWaiting: return carryToRing("fire_stick02", {-80, 60});
      case Step::FlameWaiting:
      case Step::LastFlameWaiting: return carryToRing("fire_stick02", {-55, 60});
      case Step::TubWaiting: return tap("drity_water_1");
      case Step::OldPlugWaiting: return tap("buch");
      case Step::PluckerWaiting: return carryToRing("plucker_thumb");
      case Step::VineWaiting: return carry("plucker_use2", {{520, 100}});
      case Step::CleanerWaiting: return rub("tub_cleaner_thumb", {{391, 393}, {394, 696}}, 125);
      case Step::PlugWaiting: return carryToRing("buch");
      case Step::StatueWaiting: return tap("statue_stand1");
      case Step::BrushWaiting: return rub("statue_dust_Cleaner_thumb", {{392, 549}, {313, 745}, {477, 742}}, 85);
      case Step::PenWaiting: return carryToRing("marker_thumb");
      case Step::TracingWaiting:
      case Step::Tracing: return trace();
      case Step::FirstChopWaiting:
      case Step::SecondChopWaiting:
      case Step::ThirdChopWaiting: return carryToRing("Axe_thumb");
      case Step::MountWaiting: return tap("steering_bg");
      case Step::ValveWaiting: return rub("steering_youse_bg", {{166, 161}}, 180);
      case Step::CrackWaiting: return tap("wall_crake");
      case Step::TopBrickWaiting:
      case Step::MiddleBrickWaiting:
      case Step::LowBrickWaiting: return tap("crack_brick");
      // Works out to (286, 288), which puts the blade's tip on (206, 203).
      case Step::TrowelWaiting: return carry("handel_thumb", {Vec2{206, 203} - bladeTip});
      case Step::Stroke1Waiting:
      case Step::Stroke2Waiting:
      case Step::Stroke3Waiting:
      case Step::Stroke4Waiting: return carryToRing("handel_youse1", bladeTip);
      case Step::Brick1Waiting:
      case Step::Brick2Waiting:
      case Step::Brick3Waiting:
      case Step::Brick4Waiting:
      case Step::Brick5Waiting:
      case Step::Brick6Waiting: return carryToRing("brick_thumb");
      case Step::TorchWaiting: return rub("pipe_Thumb", {{409, 567}}, 250, {-80, 138});
      case Step::ChandelierWaiting: return tap("Chandelier1");
      default: return;
    }
  }

  /// What is in the bin, or on its way there, has shrunk.
  void binTrash() {
    const Sprite* bin = find("dustbin_up11");
    for (const Sprite* piece : findAll("garbage_")) {
      // Returning after one piece leaves the others to later calls, which look at the scales
      // afresh.
      if (bin != nullptr && piece->scale().x >= 0.8f) return carry(*piece, {middleOf(*bin)});
    }
  }

  /// A rainbow, row by row from the top of the arched pane down.
  void paint() {
    // The tap ends this call, and the painting starts in a later one, once hasChosen() holds.
    if (!hasChosen()) return tap("window_pattern_thumb_1");
    // Declared outside the loop so that each colour goes on where the last one stopped. Six
    // colours of seven rows, 11 apart, lead from 812 down to 361.
    float y = 812;
    for (const float colour : {795.0f, 750.0f, 700.0f, 630.0f, 550.0f, 460.0f}) {
      carry("indicator", {{67, colour}});
      press({386, y});
      for (int row = 0; row < 7; ++row, y -= 11) {
        // Above 671 the pane is an arc of radius 146, below it the sides are straight. At 812 the
        // rise is 141 and the half width about 38; from 671 down the rise is held at 0 and the
        // half width stays 146. A start above 817 would make the root's argument negative.
        const float rise = std::max(y - 671, 0.0f);
        const float half = std::sqrt(146 * 146 - rise * rise);
        glideTo({386 - half, y});
        glideTo({386 + half, y});
      }
      // Ends the stroke before the next colour is fetched with a press of its own.
      lift();
    }
    tap("done_button");
  }

  /// Goes to the newest dot, and back to the first when no new one comes.
  void trace() {
    const Sprite* pen = find("marker_youse");
    if (pen == nullptr || pen->isRunning() || !pressOn(*pen)) return;
    // The step is read again each round, so the loop ends as soon as the tracing is done or the
    // press is lost. If the press has not brought the step to Tracing, the loop is skipped and the
    // pen is let go.
    for (auto dots = findAll("dotpck"); game.isPressed() && step() == static_cast<int>(Step::Tracing);) {
      scrubAt(dots.back()->position() - nib, 1);
      const auto now = findAll("dotpck");
      // The same count as before means that no dot was added. This needs findAll() to give the
      // dots from oldest to newest.
      if (now.size() == dots.size()) scrubAt(dots.front()->position() - nib, 1);
      dots = now;
    }
    lift();
  }

  /// Takes the bright icon to the dashed outline that then shows.
  void fitPiece() {
    // The steps come in threes, and a piece is taken only at the first of each: at offsets 0, 3
    // and 6, not at 1 or 2. A step added within the range would shift this.
    if ((step() - static_cast<int>(Step::FirstPieceWaiting)) % 3 != 0) return;
    for (const Sprite* icon : findAll("steering_thumb")) {
      if (icon->opacity() != 255) continue;
      if (!pressOn(*icon)) return;
      // Looked up only after the press, because the outline is not there before it.
      for (const Sprite* place : findAll("steering_place_0")) glideTo(place->position());
      return lift();
    }
  }
};

}  // namespace

std::unique_ptr<Player> bathroomPlayer(harness::Game& game) { return std::make_unique<BathroomPlayer>(game); }

}  // namespace players
