/*
 * Plays the hall through the tray: act picks the gestures for the current step, and some steps
 * chain several in a fixed order within one call. The tools carry offsets from the finger to their
 * working point, such as bristles and nib. Litter, tracing and striking depend on what shows at
 * the moment, so they look for their sprite first and do without the move when it is missing.
 */
#include <algorithm>
#include <array>

#include "rooms/hall/steps.h"
#include "tests/players/players.h"
#include "tests/players/tray_player.h"

namespace players {
namespace {

using rooms::hall::Step;

constexpr Vec2 bristles{-50, 10};
constexpr Vec2 nib{-100, 30};

class HallPlayer : public TrayPlayer {
 public:
  using TrayPlayer::TrayPlayer;

  /// Whatever the decoration panel shows or changes, and the arrow that points at it.
  bool mayVary(const std::string& picture) const override {
    return std::ranges::any_of(std::array{"Sofa", "Stool", "Clock_Use", "Clock_Thumb", "Dust_Final", "Carpet", "Flag",
                                          "_button", "pointerpck"},
                               [&](const char* part) { return picture.find(part) != std::string::npos; });
  }

 private:
  void act() override {
    switch (static_cast<Step>(step())) {
      case Step::Litter: return binLitter();
      case Step::Stains: return clean("QZ_H_Brush_thumb", "QZ_H_Dirt", bristles);
      case Step::FloorDirt: return clean("QZ_H_Broom_thumb", "QZ_H_Broom_Dirt", {-170, -100});
      case Step::Cobwebs: return clean("QZ_PSpider_Remove_Thumb", "Spider_Web", feathers);
      case Step::Puddles:
        // All three run in one call without reading the step again in between, so the puddles are
        // wiped before the stool and the music are tapped.
        clean("QZ_H_Broom_thumb", "QZ_H_Water", {-40, -200});
        tapFree("QZ_H_Stool_Use");
        return tapFree("QZ_H_Music_S.");
      case Step::SpeakerCobwebs: return clean("QZ_PSpider_Remove_Thumb", "Speaker_Spider", feathers);
      case Step::SpeakerDust: clean("QZ_H_Brush_thumb", "QZ_H_SoundDust", bristles); return tapFree("QZ_H_Motter");
      case Step::NewMotor: carryFree("QZ_H_Motter", {386, 532}); return tapFree("QZ_H_statue_Crack");
      case Step::Tracing: return trace();
      case Step::Axe: return strike("QZ_H_Axe_Thumb");
      // The dot ends the file name's stem, which keeps out the names going on with an underscore
      // that ClockCobwebs cleans.
      case Step::Hammer: strike("QZ_H_Hammer_Thumb"); return tapFree("QZ_H_Dust_Clock.");
      case Step::ClockCobwebs: return clean("QZ_PSpider_Remove_Thumb", "QZ_H_Dust_Clock_", feathers);
      case Step::ClockDust: return clean("QZ_H_Brush_thumb", "QZ_H_Dust_2", bristles);
      case Step::ClockHands: return carryFree("QZ_H_Kanto_Thumb", {400, 590});
      default: return;
    }
  }

  void binLitter() {
    const Sprite* bin = find("QZ_H_dustbin_top");
    // Litter is carried only while the bin is at rest; otherwise this call does nothing and a
    // later one tries again.
    if (bin != nullptr && !bin->isRunning()) carryFree("QZ_H_Hall_Dust", {627, 229});
  }

  /// Goes from one pulsing mark to the next.
  void trace() {
    if (!pickUp("QZ_H_Marker_Thumb")) return;
    // At most 16 legs, so the trace ends even if marks keep showing. A leg that finds no mark only
    // waits.
    for (int leg = 0; leg < 16; ++leg) {
      wait(0.1s);
      // A mark at {300, 400} sends the finger to {400, 370}, which puts the nib, 100 left and 30
      // up, on the mark.
      if (const Sprite* mark = find("QZ_H_Mark_1")) glideTo(mark->position() - nib);
    }
    lift();
  }

  void strike(const std::string& icon) {
    const Sprite* arrow = find("pointerpck");
    // The target is 40 below the arrow's position: an arrow at {300, 500} gives {300, 460}.
    if (arrow != nullptr) carry(icon, {arrow->position() - Vec2{0, 40}});
  }
};

}  // namespace

std::unique_ptr<Player> hallPlayer(harness::Game& game) { return std::make_unique<HallPlayer>(game); }

}  // namespace players
