// The bathroom's window close-up covers the room, the statue that stands in front of the window too, and what each of
// its steps gives the child to touch or to watch is drawn over it; choosing a pattern covers nothing beside its frame.

#include <gmock/gmock.h>

#include "rooms/bathroom/steps.h"
#include "tests/sweeps/sweep.h"

namespace sweeps {
namespace {

using namespace std::chrono_literals;
using rooms::bathroom::Step;
using testing::IsEmpty;

constexpr int bathroom = 5;
constexpr Vec2 firstThumbnail{184, 100};

class WindowCloseUpSweep : public Sweep {
 public:
  WindowCloseUpSweep() : Sweep(bathroom) {}

  /// Plays on to a step and looks at it from the moment it is written until it ends or its hint has long had time to
  /// show.
  WindowCloseUpSweep& lookAt(Step step, const std::vector<std::string>& targets) {
    // A look may have let the room come to it already.
    if (this->step() != static_cast<int>(step)) player_->until(static_cast<int>(step));
    return lookOn(targets);
  }

  WindowCloseUpSweep& lookOn(const std::vector<std::string>& targets) {
    const int looked = step();
    for (int look = 0; look < 12 && step() == looked; ++look) {
      for (const std::string& target : targets) expectOnTop(target);
      expectStatueBehind();
      game_.wait(0.25s);
    }
    return *this;
  }

  /// Whatever showed beside the close-up's own frame shows there still: the painting's frame lies only over that frame.
  WindowCloseUpSweep& chooseLeavingAllElse() {
    player_->until(static_cast<int>(Step::Painting));
    std::vector<std::pair<Vec2, const Sprite*>> before;
    for (float y = 6; y < 1024; y += 12) {
      for (float x = 6; x < 768; x += 12) before.emplace_back(Vec2{x, y}, topmostAt({x, y}));
    }
    choosePattern();
    game_.wait(0.5s);
    for (const auto& [point, shown] : before) {
      const Sprite* now = topmostAt(point);
      if (now == nullptr || now->picture() != "window_popup123pck.png") continue;
      if (shown != nullptr && shown->picture() == "window_popup_uppck.png") continue;
      fault(text("the painting's frame covers %s", shown != nullptr ? shown->picture().c_str() : "nothing"));
    }
    return *this;
  }

  /// A pattern is chosen, as a child taps its thumbnail.
  WindowCloseUpSweep& choosePattern() {
    game_.down(firstThumbnail);
    game_.up();
    return *this;
  }

 private:
  /// Every one of the pictures that shows must be the topmost at the middle of what is drawn of it.
  void expectOnTop(const std::string& picture) {
    const auto shown = game_.shown(picture);
    if (shown.empty()) fault(text("step %d: no %s shows", step(), picture.c_str()));
    for (const Sprite* sprite : shown) {
      const Vec2 middle = pictures_.opaqueBox(*sprite)->centre();
      const Sprite* top = topmostAt(middle);
      if (top == sprite) continue;
      fault(text("step %d: %s at %s is under %s", step(), picture.c_str(), at(middle).c_str(),
                 top != nullptr ? top->picture().c_str() : "nothing"));
    }
  }

  /// While the close-up's backdrop stands.
  void expectStatueBehind() {
    if (game_.shown("popup_balck_pagepck.png").empty()) return;
    const Sprite& statue = *game_.sprites("statue_stand2pck.png").at(0);
    const Vec2 middle = harness::screenBox(statue).centre();
    if (topmostAt(middle) == &statue) fault(text("step %d: the statue shows over the close-up", step()));
  }

  std::unique_ptr<players::Player> player_ = players::playerFor(game_);
};

TEST(BathroomWindow, EveryStepShowsWhatItGivesTheChildOverTheCloseUp) {
  WindowCloseUpSweep sweep;
  sweep.lookAt(Step::WindowOpening, {})
      .lookAt(Step::SprayWaiting, {"cleaing_spray_1pck.png"})
      .lookAt(Step::SprayInHand, {"cleaing_spray_1pck.png"})
      .lookAt(Step::Spraying, {})
      .lookAt(Step::TowelWaiting, {"towel_thumbpck.png", "spray_droppck.png"})
      .lookAt(Step::TowelInHand, {"towel_yousepck.png"})
      .lookAt(Step::WindowDry, {})
      .lookAt(Step::Painting,
              {"window_pattern_thumb_1pck.png", "window_pattern_thumb_2pck.png", "window_pattern_thumb_3pck.png",
               "window_pattern_thumb_4pck.png", "window_pattern_thumb_5pck.png"})
      .choosePattern()
      .lookOn({"window_pattern_thumb_1pck.png", "window_pattern_thumb_5pck.png", "colour_panelpck.png",
               // The indicator is taken by the preview that rides on it.
               "colou_dotpck.png", "done_button.png"})
      .lookAt(Step::WindowPainted, {});
  EXPECT_THAT(sweep.faults(), IsEmpty());
}

TEST(BathroomWindow, ChoosingAPatternLeavesWhatShowsAroundTheWindow) {
  WindowCloseUpSweep sweep;
  sweep.chooseLeavingAllElse();
  EXPECT_THAT(sweep.faults(), IsEmpty());
}

}  // namespace
}  // namespace sweeps
