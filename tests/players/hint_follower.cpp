#include "tests/players/hint_follower.h"

#include <algorithm>
#include <set>

namespace players {
namespace {

using harness::Event;

constexpr float fingerReach = 110;  // how far beyond the middle of a pointing hand its target may lie

/// The hall and the piano room glide a hand, and use the pointer for their target arrows.
const Sprite& hintPointer(const harness::Game& game) {
  const auto hands = game.sprites("A_Hand_Indication.png");
  return hands.empty() ? *game.sprites("pointerpck.png").at(0) : *hands.front();
}

class HintFollower {
 public:
  explicit HintFollower(harness::Game& game) : game_(game), pointer_(hintPointer(game)) {}

  std::vector<std::string> playThrough() {
    const auto player = playerFor(game_);
    while (player->playUntil([this] { return hasNewHint(); })) {
      if (game_.isPressed()) game_.up();
      pointer_.rotation() == -180 ? followTap() : followDrag();
    }
    return failures_;
  }

 private:
  bool hasNewHint() {
    const bool appeared = pointer_.isVisible() && !wasVisible_;
    wasVisible_ = pointer_.isVisible();
    if (!appeared) return false;
    start_ = pointer_.position();
    return tried_.insert(game_.room()->step()).second;
  }

  void fail(int step, const char* why) { failures_.push_back(std::to_string(step) + ": " + why); }

  bool soundsSince(std::size_t first, std::initializer_list<std::string_view> files) const {
    const auto& events = game_.events();
    return std::any_of(events.begin() + static_cast<long>(first), events.end(),
                       [&](const Event& event) { return std::ranges::find(files, event.name) != files.end(); });
  }

  /// Everything that is picked up or tapped sends the hint away.
  bool pressAnswers(Vec2 point) {
    game_.down(point);
    return !pointer_.isVisible();
  }

  /// Rubbing, sweeping and painting show in the bars and the opacities.
  double workDone() const {
    double sum = 0;
    for (const Sprite* sprite : game_.sprites()) {
      const auto* bar = dynamic_cast<const engine::Bar*>(sprite);
      sum += bar != nullptr ? bar->percent() : -sprite->opacity();
    }
    return sum;
  }

  void followDrag() {
    Vec2 end = start_;
    for (int frame = 0; frame < 300 && pointer_.isVisible(); ++frame) {
      end = pointer_.position();
      game_.frame();
    }
    for (int frame = 0; frame < 60 && !pointer_.isVisible(); ++frame) game_.frame();
    const int step = game_.room()->step();
    tried_.insert(step);
    if (!pressAnswers(start_)) {
      game_.up();
      return fail(step, "nothing to pick up");
    }

    const double before = workDone();
    const std::size_t firstEvent = game_.events().size();
    for (int move = 1; move <= 120; ++move) game_.move(start_ + (end - start_) * (static_cast<float>(move) / 120));
    const bool worked = workDone() != before;
    game_.up();
    game_.wait(0.55s);
    if (!worked && soundsSince(firstEvent, {rooms::putBackSound, "tool_fly_back.mp3"})) fail(step, "ends off target");
  }

  void followTap() {
    game_.wait(0.2s);
    const int step = game_.room()->step();
    for (const float share : {0.4f, 0.6f, 0.8f, 1.0f}) {
      const bool answered = pressAnswers(start_ - Vec2{0, share * fingerReach});
      game_.up();
      wasVisible_ = pointer_.isVisible();
      if (answered) return;
    }
    fail(step, "points at nothing");
  }

  harness::Game& game_;
  const Sprite& pointer_;
  bool wasVisible_ = false;
  Vec2 start_;
  std::set<int> tried_;
  std::vector<std::string> failures_;
};

}  // namespace

std::vector<std::string> followHints(harness::Game& game) { return HintFollower(game).playThrough(); }

}  // namespace players
