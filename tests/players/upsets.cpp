#include "tests/players/upsets.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "tests/players/players.h"

namespace players {
namespace {

using harness::Event;

constexpr std::array buttons{"done_button.png", "Next_button.png", "previous_button.png", "next_button1pck.png",
                             "panel_dress_buttonpck.png"};

/// Each time in another direction, so that every edge has its turn.
constexpr std::array farOff{Vec2{-2000, 512}, Vec2{2768, 512}, Vec2{384, -2000}, Vec2{384, 3024}};

constexpr float fingertip = 40;
/// Long enough for a conveyor to bring a thing round again.
constexpr Seconds patience = 8s;
// The finger's last two moves, which nothing but what follows it copies.
constexpr Vec2 across{3, 0};
constexpr Vec2 up{0, 3};

Vec2 corner(Upset upset) {
  switch (upset) {
    case Upset::LowerLeftCorner: return {0, 0};
    case Upset::LowerRightCorner: return {harness::screen.right, 0};
    case Upset::UpperLeftCorner: return {0, harness::screen.top};
    default: return {harness::screen.right, harness::screen.top};
  }
}

bool isButton(const std::string& picture) { return std::ranges::find(buttons, picture) != buttons.end(); }

/// Hit boxes and pens' tips ride with the finger unseen.
bool isUnseen(const Sprite& sprite) {
  const std::string& picture = sprite.picture();
  return picture == "Gen_efaultpck.png" || picture == "A_dummy_dot.png" || picture == "dotpck.png";
}

bool isVisible(const engine::Node& node) {
  for (const engine::Node* above = &node; above != nullptr; above = above->parent()) {
    if (!above->isVisible()) return false;
  }
  return node.displayedOpacity() > 0;
}

class Upsetter {
 public:
  Upsetter(harness::Game& game, Upset upset, const Landmarks& landmarks)
      : game_(game),
        upset_(upset),
        landmarks_(landmarks),
        step_(game.room()->step()),
        idleStep_(step_),
        idleLoops_(game.audibleLoops()) {}

  void playThrough() {
    const auto player = playerFor(game_);
    while (player->playUntil([this] { return isTime(); })) upsetNow();
    game_.wait(10s);
  }

 private:
  /// Once for each thing that is dragged at each step, or, for the back key, also as soon as each step is written.
  bool isTime() {
    for (const auto& events = game_.events(); seen_ < events.size(); ++seen_) {
      if (events[seen_].kind == Event::Kind::Step) step_ = events[seen_].step;
    }
    if (!game_.isPressed()) {
      pressedAt_.reset();
      idleStep_ = game_.room()->step();
      idleLoops_ = game_.audibleLoops();
      return upset_ == Upset::BackAndNo && !upsetWhileIdle_.contains(step_);
    }
    if (!pressedAt_) {
      pressedAt_ = game_.finger();
      pressed_ = topmostAt(game_.finger());
      beforePress_ = centres();
    }
    return game_.finger() != *pressedAt_ && !upsetWhileHeld_.contains({step_, pressed_});
  }

  void upsetNow() {
    if (!game_.isPressed()) {
      upsetWhileIdle_.insert(step_);
      return game_.key();  // the player answers No
    }
    upsetWhileHeld_.insert({step_, pressed_});
    breakOff();
    if (game_.isPressed()) game_.up();
    if (game_.isPopupOpen()) tapAt(popupNo);
    // Unless the job got done meanwhile, what sounded only while the thing was in hand must fall silent with it.
    if (game_.room()->step() != idleStep_) return;
    std::vector<std::string> lingering = game_.audibleLoops();
    for (const std::string& loop : idleLoops_) {
      if (const auto found = std::ranges::find(lingering, loop); found != lingering.end()) lingering.erase(found);
    }
    if (!lingering.empty()) throw std::runtime_error(lingering.front() + " sounds on at step " + std::to_string(step_));
  }

  void breakOff() {
    switch (upset_) {
      case Upset::BackAndNo: return game_.key();
      case Upset::Cancel: return game_.cancel();
      case Upset::UnderExitButton: return letGoAt(harness::screenBox(game_.room()->exitButton()).centre());
      case Upset::UnderNextButton: return letGoAt(landmarks_.nextButton);
      case Upset::FarOff: return letGoAt(farOff[upsets_++ % farOff.size()]);
      case Upset::UnderOtherButton: {
        const auto& places = landmarks_.otherButtons;
        if (!places.empty()) letGoAt(places[upsets_++ % places.size()]);
        return;
      }
      default: return letGoAt(corner(upset_));
    }
  }

  void tapAt(Vec2 point) {
    game_.down(game_.room()->toScreen().apply(point));
    game_.up();
  }

  const Sprite* topmostAt(Vec2 point) const {
    const auto shown = game_.shown();
    const auto under = std::ranges::find_if(shown.rbegin(), shown.rend(), [point](const Sprite* sprite) {
      return !isUnseen(*sprite) && harness::screenBox(*sprite).contains(point);
    });
    return under == shown.rend() ? nullptr : *under;
  }

  /// One leap there, two small moves on the spot, and the finger lifts. Whatever went with the finger must then be
  /// put away, back where it lay, or settle where the child can see it and take it again.
  void letGoAt(Vec2 spot) {
    game_.move(spot);
    const auto first = centres();
    game_.move(spot + across);
    const auto second = centres();
    game_.move(spot + across + up);
    const auto third = centres();
    std::vector<const Sprite*> carried;
    for (const auto& [sprite, at] : third) {
      // Some follow the finger only along a rail, or stop at the edge of a frame.
      const Vec2 sideways = second.at(sprite) - first.at(sprite);
      const Vec2 upward = at - second.at(sprite);
      const bool followed = (isAbout(sideways, across) && (isAbout(upward, up) || isAbout(upward, {}))) ||
                            (isAbout(sideways, {}) && isAbout(upward, up));
      if (followed && isVisible(*sprite) && !isUnseen(*sprite)) carried.push_back(sprite);
    }
    game_.up();
    const Seconds deadline = game_.time() + patience;
    while (true) {
      const auto lost = std::ranges::find_if(carried, [this](const Sprite* sprite) { return isLost(*sprite); });
      if (lost == carried.end()) return;
      if (game_.time() > deadline) {
        throw std::runtime_error((*lost)->picture() + " is out of reach at step " + std::to_string(step_));
      }
      game_.frame();
    }
  }

  /// Put away, back where it lay, or where the child can see it and take it again, it is not lost.
  bool isLost(const Sprite& sprite) {
    const bool atRest = engine::length(harness::screenBox(sprite).centre() - beforePress_[&sprite]) < 1;
    return isVisible(sprite) && !atRest && !isWithinReach(sprite);
  }

  std::map<const Sprite*, Vec2> centres() const {
    std::map<const Sprite*, Vec2> found;
    for (const Sprite* sprite : game_.sprites()) found[sprite] = harness::screenBox(*sprite).centre();
    return found;
  }

  static bool isAbout(Vec2 moved, Vec2 expected) { return engine::length(moved - expected) < 0.01; }

  bool isWithinReach(const Sprite& sprite) const {
    const Vec2 middle = harness::screenBox(sprite).centre();
    const Sprite& next = game_.room()->nextButton();
    const bool underAButton = harness::screenBox(game_.room()->exitButton()).contains(middle) ||
                              (next.isVisible() && harness::screenBox(next).contains(middle));
    return harness::screen.grown(-fingertip).contains(middle) && !underAButton;
  }

  harness::Game& game_;
  Upset upset_;
  const Landmarks& landmarks_;
  int step_;
  int idleStep_;
  std::vector<std::string> idleLoops_;
  std::size_t seen_ = game_.events().size();
  std::optional<Vec2> pressedAt_;
  const Sprite* pressed_ = nullptr;
  std::map<const Sprite*, Vec2> beforePress_;
  std::set<std::pair<int, const Sprite*>> upsetWhileHeld_;
  std::set<int> upsetWhileIdle_;
  std::size_t upsets_ = 0;
};

}  // namespace

std::string nameOf(Upset upset) {
  static const std::array names{"lower left corner",     "lower right corner",
                                "upper left corner",     "upper right corner",
                                "under the exit button", "under the next button",
                                "under another button",  "far off",
                                "back and No",           "cancel"};
  return names.at(static_cast<std::size_t>(upset));
}

Landmarks playCleanly(harness::Game& game) {
  Landmarks landmarks;
  std::map<const Sprite*, Vec2> lastSeen;
  playerFor(game)->playUntil([&game, &lastSeen, &places = landmarks.otherButtons] {
    for (const Sprite* sprite : game.shown()) {
      if (!isButton(sprite->picture())) continue;
      // Where it stands, not where it slides by.
      const Vec2 place = harness::screenBox(*sprite).centre();
      const bool stands = std::exchange(lastSeen[sprite], place) == place;
      const auto isNear = [place](Vec2 known) { return engine::length(known - place) < fingertip; };
      if (stands && std::ranges::none_of(places, isNear)) places.push_back(place);
    }
    return false;
  });
  game.wait(10s);
  landmarks.nextButton = harness::screenBox(game.room()->nextButton()).centre();
  return landmarks;
}

void playUpset(harness::Game& game, Upset upset, const Landmarks& landmarks) {
  Upsetter(game, upset, landmarks).playThrough();
}

}  // namespace players
