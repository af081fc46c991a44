#include "tests/players/hint_follower.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "tests/players/look.h"
#include "tests/players/sight.h"

namespace players {
namespace {

using harness::Event;

constexpr int rubMoves = 24;        // a little rubbing, as a child does where the pointer stopped
constexpr float rubWidth = 6;       // from side to side
constexpr float leap = 40;          // further than any hint moves its pointer in a frame
constexpr int settling = 150;       // frames, as long as a fish takes to be tipped into the bowl
constexpr int opening = 30;         // frames, as long as a close-up takes to open
constexpr int firstHintWait = 120;  // frames, longer than any room takes to show its first hint
/// Where a fingertip touches, around the point it is put on.
constexpr std::array<Vec2, 9> fingertip{
    {{0, 0}, {5, 0}, {-5, 0}, {0, 5}, {0, -5}, {3.5, 3.5}, {-3.5, 3.5}, {3.5, -3.5}, {-3.5, -3.5}}};

/// The hall and the piano room glide a hand, and use the pointer for their target arrows.
const Sprite& hintPointer(const harness::Game& game) {
  const auto hands = game.sprites("A_Hand_Indication.png");
  return hands.empty() ? *game.sprites("pointerpck.png").at(0) : *hands.front();
}

/// Their second hand swells and shrinks over what is to be tapped.
const Sprite* tapHandOf(const harness::Game& game) {
  const auto hands = game.sprites("A_Hand_Indication.png");
  return hands.size() > 1 ? hands[1] : nullptr;
}

class HintFollower {
 public:
  explicit HintFollower(harness::Game& game) : game_(game), pointer_(hintPointer(game)), tapHand_(tapHandOf(game)) {}

  std::vector<std::string> playThrough() {
    const auto player = playerFor(game_);
    // A child new to the room waits for its first hint before touching anything.
    bool hinted = false;
    for (int frame = 0; frame < firstHintWait && !hinted; ++frame) {
      act(&harness::Game::frame);
      hinted = hasNewHint();
    }
    while (std::exchange(hinted, false) || player->playUntil([this] { return hasNewHint(); })) {
      if (game_.isPressed()) act(&harness::Game::up);
      // A hint that comes while one is followed is followed next, before the room's player moves again.
      do {
        tapping_ ? followTap() : followDrag();
      } while (hasNewHint());
    }
    return failures_;
  }

 private:
  /// Notes where the pointer shows up, at the frame in which it does. A hint that replaces one in view makes it leap.
  void look() {
    const bool visible = pointer_.isVisible();
    const bool leapt = length(pointer_.position() - lastPlace_) > leap || pointer_.rotation() != lastRotation_;
    if (visible && (!wasVisible_ || leapt)) appearance_ = pointer_.position();
    wasVisible_ = visible;
    lastPlace_ = pointer_.position();
    lastRotation_ = pointer_.rotation();
    if (tapHand_ == nullptr) return;
    const bool tapHandVisible = tapHand_->isVisible();
    const bool moved = length(tapHand_->position() - lastTapHandPlace_) > leap;
    if (tapHandVisible && (!tapHandWasVisible_ || moved)) tapAppearance_ = tapHand_->position();
    tapHandWasVisible_ = tapHandVisible;
    lastTapHandPlace_ = tapHand_->position();
  }

  template <class... Args>
  void act(void (harness::Game::*gesture)(Args...), Args... args) {
    (game_.*gesture)(args...);
    look();
  }
  void frames(int count) {
    for (int frame = 0; frame < count; ++frame) act(&harness::Game::frame);
  }

  bool hasNewHint() {
    look();
    if (appearance_) {
      start_ = *std::exchange(appearance_, std::nullopt);
      tapping_ = pointer_.rotation() == -180;
      byHand_ = false;
      return true;
    }
    if (!tapAppearance_) return false;
    start_ = *std::exchange(tapAppearance_, std::nullopt);
    tapping_ = true;
    byHand_ = true;
    return true;
  }

  /// A hint is new when its step or its points are: one shown again after a try is not followed twice.
  bool isNew(Vec2 end) {
    const auto rounded = [](Vec2 point) { return std::pair{std::lround(point.x), std::lround(point.y)}; };
    return followed_.insert({game_.room()->step(), rounded(start_), rounded(end)}).second;
  }

  void fail(int step, const std::string& why) { failures_.push_back(std::to_string(step) + ": " + why); }

  /// All that is drawn where the finger is about to go down, as it is, and whether the child sees it there.
  struct Touch {
    struct Under {
      const Sprite* sprite;
      std::string picture;
      Vec2 centre;
      int opacity;
      const Sprite* hider;
    };
    std::vector<Under> under;  ///< topmost first
  };

  Touch lookAt(Vec2 point) const {
    const Sight sight(game_, Pictures::in(game_.assets()));
    const Sprite* top = sight.at(point);
    Touch touch;
    const auto shown = game_.shown();
    for (auto sprite = shown.rbegin(); sprite != shown.rend(); ++sprite) {
      // What is already on its way beneath, as a pulse or a wriggle, tells nothing by changing.
      if (isUnseen(**sprite) || (*sprite != top && (*sprite)->isRunning()) || !sight.isDrawnAt(**sprite, point)) {
        continue;
      }
      touch.under.push_back({*sprite, (*sprite)->picture(), harness::screenBox(**sprite).centre(),
                             (*sprite)->displayedOpacity(), sight.hiderOf(**sprite, point)});
    }
    return touch;
  }

  /// The finger takes what the child sees where it went down: the topmost picture there that has since gone, faded,
  /// changed or moved must not have been hidden.
  void expectToTakeWhatIsSeen(int step, const Touch& touch, const char* gesture) {
    for (const Touch::Under& under : touch.under) {
      const Sprite& sprite = *under.sprite;
      const bool answered = !harness::isShown(sprite) || sprite.picture() != under.picture ||
                            sprite.displayedOpacity() != under.opacity ||
                            length(harness::screenBox(sprite).centre() - under.centre) > 0.5f;
      if (!answered) continue;
      if (under.hider == nullptr) return;
      return fail(step, std::string(gesture) + " " + under.picture + ", which " + under.hider->picture() +
                            " covers where the hint starts");
    }
  }

  /// Whether a step other than these was written since the event numbered `first`.
  bool stepWrittenSince(std::size_t first, std::initializer_list<int> besides) const {
    const auto& events = game_.events();
    return std::any_of(events.begin() + static_cast<long>(first), events.end(), [besides](const Event& event) {
      return event.kind == Event::Kind::Step && std::ranges::find(besides, event.step) == besides.end();
    });
  }

  /// Watches the pointer slide to its end, and counts the frames it takes.
  std::pair<Vec2, int> watchDrag() {
    int count = 0;
    while (count < 300 && pointer_.isVisible()) {
      act(&harness::Game::frame);
      ++count;
    }
    // The slide ends exactly where the pointer vanishes; it then comes back to the start unseen.
    const Vec2 end = pointer_.position();
    for (int frame = 0; frame < 60 && !pointer_.isVisible(); ++frame) act(&harness::Game::frame);
    appearance_.reset();
    return {end, std::max(count, 1)};
  }

  void followDrag() {
    const auto [end, slide] = watchDrag();
    if (!isNew(end)) return;
    const int waiting = game_.room()->step();
    const std::size_t firstEvent = game_.events().size();
    const Touch touch = lookAt(start_);
    act(&harness::Game::down, start_);
    if (pointer_.isVisible()) {
      act(&harness::Game::up);
      return fail(waiting, "nothing to pick up");
    }

    // The finger takes as long as the pointer did, and then rubs a little where it stopped.
    const int inHand = game_.room()->step();
    // What the finger carries has come to it by the first move.
    const auto along = [this, end = end, slide = slide](int move) {
      return start_ + (end - start_) * (static_cast<float>(move) / static_cast<float>(slide));
    };
    act(&harness::Game::move, along(1));
    expectToTakeWhatIsSeen(waiting, touch, "takes");
    const Look before(game_, {&pointer_, tapHand_});
    for (int move = 2; move <= slide; ++move) act(&harness::Game::move, along(move));
    for (int move = 0; move < rubMoves; ++move) act(&harness::Game::move, end + Vec2{move % 2 == 0 ? rubWidth : 0, 0});
    const bool movedOn = stepWrittenSince(firstEvent, {inHand}) ||
                         Look(game_, {&pointer_, tapHand_}).hasChangedSince(before, game_.finger() - along(1));
    act(&harness::Game::up);
    frames(33);
    // Else the job may end on the let-go, or once what was brought has settled, with its next step.
    const auto stepped = [&] { return stepWrittenSince(firstEvent, {inHand, waiting}); };
    for (int frame = 0; frame < settling && !movedOn && !stepped(); ++frame) act(&harness::Game::frame);
    if (!movedOn && !stepped()) fail(waiting, "ends off target");
  }

  void followTap() {
    frames(12);
    if (!isNew(start_)) return;
    const int waiting = game_.room()->step();
    const std::size_t firstEvent = game_.events().size();
    const Look before(game_, {&pointer_, tapHand_});
    const Touch touch = lookAt(start_);
    const std::vector<Beneath> beneath = this->beneath(start_);
    act(&harness::Game::down, start_);
    const auto movedOn = [&] {
      return stepWrittenSince(firstEvent, {waiting}) || Look(game_, {&pointer_, tapHand_}).hasChangedSince(before);
    };
    bool tapped = movedOn();
    act(&harness::Game::up);
    expectToTakeWhatIsSeen(waiting, touch, "taps");
    // The tap hand asks for a close-up, which may have no backdrop and take a moment to open. A tap on the pointer's
    // point writes a step at once.
    for (int frame = 0; frame < (byHand_ ? opening : 0) && !tapped; ++frame) {
      act(&harness::Game::frame);
      tapped = movedOn();
    }
    if (!tapped) return fail(waiting, "points at nothing");
    expectTheTapToTouchWhatAnswers(waiting, beneath);
  }

  /// A thing in view that lies over what the child sees at a tap's point, as it looked before the tap, and whether the
  /// fingertip touched what is drawn of it.
  struct Beneath {
    const Sprite* sprite;
    std::string picture;
    Box box;
    int opacity;
    bool touched;
  };

  std::vector<Beneath> beneath(Vec2 point) const {
    const Sight sight(game_, Pictures::in(game_.assets()));
    const auto touches = [&](const Sprite& sprite) {
      return std::ranges::any_of(fingertip, [&](Vec2 offset) { return sight.isDrawnAt(sprite, point + offset); });
    };
    const auto shown = game_.shown();
    // What is drawn under the point and all that lies beneath it are seen there; what lies above it is not drawn there.
    const auto seen = std::ranges::find(shown, sight.at(point));
    std::vector<Beneath> found;
    for (auto above = seen == shown.end() ? shown.begin() : seen + 1; above != shown.end(); ++above) {
      const Sprite* sprite = *above;
      const Box box = harness::screenBox(*sprite);
      // A target ring marks its spot by its hollow.
      if (isUnseen(*sprite) || sprite->picture() == "Roundpck.png" || !box.contains(point)) continue;
      found.push_back({sprite, sprite->picture(), box, sprite->displayedOpacity(), touches(*sprite)});
    }
    return found;
  }

  /// What answers a tap, by going, fading, swapping its picture, squashing or moving, must be drawn where the
  /// fingertip touched: a hint over the empty part of a picture points at nothing the child can see.
  void expectTheTapToTouchWhatAnswers(int step, const std::vector<Beneath>& before) {
    std::vector<const Beneath*> answered;
    for (int frame = 0; frame < opening; ++frame) {
      answered.clear();
      for (const Beneath& was : before) {
        const Sprite& sprite = *was.sprite;
        const Box box = harness::screenBox(sprite);
        const bool changed = !harness::isShown(sprite) || sprite.picture() != was.picture ||
                             sprite.displayedOpacity() != was.opacity ||
                             length(box.centre() - was.box.centre()) > 0.5f ||
                             std::abs(box.size().width - was.box.size().width) > 0.5f ||
                             std::abs(box.size().height - was.box.size().height) > 0.5f;
        if (changed) answered.push_back(&was);
      }
      if (!answered.empty()) break;
      act(&harness::Game::frame);
    }
    if (answered.empty() || std::ranges::any_of(answered, [](const Beneath* was) { return was->touched; })) return;
    fail(step, "taps at " + std::to_string(std::lround(start_.x)) + ", " + std::to_string(std::lround(start_.y)) +
                   " where nothing of " + answered.front()->picture + " is drawn");
  }

  harness::Game& game_;
  const Sprite& pointer_;
  const Sprite* tapHand_;
  bool wasVisible_ = false;
  bool tapHandWasVisible_ = false;
  Vec2 lastTapHandPlace_;
  std::optional<Vec2> tapAppearance_;
  bool tapping_ = false;
  bool byHand_ = false;
  Vec2 lastPlace_;
  float lastRotation_ = 0;
  std::optional<Vec2> appearance_;
  Vec2 start_;
  std::set<std::tuple<int, std::pair<long, long>, std::pair<long, long>>> followed_;
  std::vector<std::string> failures_;
};

}  // namespace

std::vector<std::string> followHints(harness::Game& game) { return HintFollower(game).playThrough(); }

}  // namespace players
