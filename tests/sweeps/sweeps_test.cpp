// Plays every room through and looks, by the built pictures' pixels, at what its markers and hints show the child.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <set>
#include <string_view>

#include "rooms/framework/close_up.h"
#include "rooms/framework/tray_room/tray_close_up.h"
#include "tests/players/player.h"
#include "tests/sweeps/sweep.h"

namespace sweeps {
namespace {

using namespace std::chrono_literals;
using engine::Seconds;
using harness::Event;
using testing::IsEmpty;

constexpr int bobFrames = 60;           // a marker's round trip
constexpr int busyRounds = 8;           // bobs to wait for a busy room to come to a waiting step
constexpr Seconds dirtFades = 0.5s;     // after its marker goes, for a job's last rub or its finish to begin
constexpr Seconds childsPause = 0.15s;  // after a hint shows, before a child who copies it puts a finger down
constexpr float sameSpot = 10;          // between two markers' fingertips that point at one spot
constexpr Vec2 across{3, 0};            // the two small moves with which a finger tries what it holds
constexpr Vec2 up{0, 3};
constexpr float overhang = 0.5;  // what a glove may stick out of the screen, for rounding
constexpr int framesHeld = 240;  // longer than a delayed hint takes to come, and round again

constexpr int parrotCage = 7;

/// The rooms with a job of several spots whose tool is hinted again once let go: the bedroom, bathroom and balcony.
constexpr std::array roomsHintingASpotAgain{4, 5, 6};

// ---------------------------------------------------------------------------------------------------------------------
// Markers

/// Plays a room through and, at every step at which it waits, notes what lies opaque under each marker's fingertip at
/// both ends of its bob, touching and lifted. One of those pictures must then be worked on (go, fade, change, move, or
/// come into view there) before the marker has gone and its job has had time to begin its finish.
class MarkerSweep : public Sweep {
 public:
  explicit MarkerSweep(int room) : Sweep(room) {}

  MarkerSweep& playThrough() {
    const auto player = players::playerFor(game_);
    while (player->playUntil([this] { return watch(); })) lookAtMarkers();
    for (int frame = 0; frame < 300; ++frame) {
      game_.frame();
      watch();
    }
    for (const Pointing& pointing : pointings_) judge(pointing);
    return *this;
  }

  int stepsLookedAt() const { return static_cast<int>(looked_.size()); }
  int markersLookedAt() const { return static_cast<int>(pointings_.size()); }

 private:
  struct Pointing {
    int step;
    const Sprite* marker;
    Vec2 place;
    Vec2 fingertip;
    std::vector<Under> under;
    std::optional<Seconds> goneAt;
    bool isOpen = true;
    bool isLifted = false;
  };
  /// The frames of a marker's bob at which it touches and at which it is lifted.
  struct BobEnds {
    int touching = 0;
    int lifted = 0;
  };

  /// Follows what the noted pictures do; stops the player when a step not yet looked at is written while the finger
  /// is up. A step that comes back, as when a tool is let go, shows what it showed before.
  bool watch() {
    // Later ones first: a pointing stays open while a later marker points at the same spot, as when one tool wets
    // what the next wipes.
    for (auto pointing = pointings_.rbegin(); pointing != pointings_.rend(); ++pointing) {
      if (!pointing->goneAt && !harness::isShown(*pointing->marker)) pointing->goneAt = game_.time();
      const bool followedUp = std::any_of(pointings_.rbegin(), pointing, [&](const Pointing& later) {
        return later.isOpen && engine::length(later.fingertip - pointing->fingertip) < sameSpot;
      });
      pointing->isOpen = !pointing->goneAt || game_.time() <= *pointing->goneAt + dirtFades || followedUp;
      if (!pointing->isOpen) continue;
      for (Under& under : pointing->under)
        under.workedOn = under.workedOn || isWorkedOn(pictures_, under, pointing->fingertip);
    }
    for (const auto& events = game_.events(); seen_ < events.size(); ++seen_) {
      if (events[seen_].kind == Event::Kind::Step && looked_.insert(events[seen_].step).second) newStep_ = true;
    }
    // A marker that comes while a tool is in hand is looked at then, before the tool has rubbed it away.
    return (newStep_ && !game_.isPressed()) || hasNewMarker();
  }

  /// A marker that shows a while after its step has come.
  bool hasNewMarker() {
    std::erase_if(noted_, [](const Sprite* marker) { return !harness::isShown(*marker); });
    const auto shown = game_.shown("Hand_Indicatorpck.png");
    return std::ranges::any_of(shown, [this](const Sprite* marker) { return !noted_.contains(marker); });
  }

  /// Once the room has waited a whole bob, notes each marker's fingertip at the two ends of its bob.
  void lookAtMarkers() {
    newStep_ = false;
    for (int round = 0; round < busyRounds; ++round) {
      if (lookWhileWaiting()) return;
    }
    // Markers of a room that never came to rest are not looked for again.
    for (const Sprite* marker : game_.shown("Hand_Indicatorpck.png")) noted_.insert(marker);
  }

  /// Returns false if the room wrote a step meanwhile: it was busy, not waiting, and is looked at again.
  bool lookWhileWaiting() {
    const int waiting = step();
    const std::size_t events = game_.events().size();
    const auto ends = bobEnds();
    const auto& all = game_.events();
    const bool busy = std::any_of(all.begin() + static_cast<long>(events), all.end(),
                                  [](const Event& event) { return event.kind == Event::Kind::Step; });
    if (busy) return false;
    for (int frame = 0; frame < bobFrames; ++frame) {
      for (const auto& [marker, end] : ends) {
        if (!harness::isShown(*marker) || (end.touching != frame && end.lifted != frame)) continue;
        const Vec2 tip = *pictures_.fingertip(*marker);
        pointings_.push_back({waiting,
                              marker,
                              harness::screenBox(*marker).centre(),
                              tip,
                              underneath(game_, pictures_, tip),
                              {},
                              true,
                              end.lifted == frame});
      }
      game_.frame();
      watch();
    }
    for (const auto& [marker, end] : ends) noted_.insert(marker);
    return true;
  }

  /// A marker bobs up and to the right of its place and back: the frames of a round that bring it lowest and leftmost,
  /// where it touches, and highest and rightmost, where it is lifted, bring it there in every round.
  std::map<const Sprite*, BobEnds> bobEnds() {
    std::map<const Sprite*, std::pair<float, float>> reach;
    std::map<const Sprite*, BobEnds> ends;
    std::map<const Sprite*, int> framesShown;
    for (int frame = 0; frame < bobFrames; ++frame) {
      for (const Sprite* marker : game_.shown("Hand_Indicatorpck.png")) {
        const auto tip = pictures_.fingertip(*marker);
        if (!tip || noted_.contains(marker)) continue;
        ++framesShown[marker];
        const float along = tip->x + tip->y;
        const bool first = !reach.contains(marker);
        auto& [lowest, highest] = reach.try_emplace(marker, along, along).first->second;
        BobEnds& end = ends[marker];
        if (first || along < lowest) end.touching = frame;
        if (first || along > highest) end.lifted = frame;
        lowest = std::min(lowest, along);
        highest = std::max(highest, along);
      }
      game_.frame();
      watch();
    }
    // A marker that came or went meanwhile has not been seen through a whole bob, and is looked at again.
    std::erase_if(ends, [&](const auto& end) { return framesShown[end.first] < bobFrames; });
    return ends;
  }

  void judge(const Pointing& pointing) {
    if (std::ranges::any_of(pointing.under, &Under::workedOn)) return;
    std::string under;
    for (const Under& each : pointing.under) {
      if (each.wasShown) under += (under.empty() ? "" : ", ") + each.picture;
    }
    fault(text("step %d: marker at %s, fingertip at %s%s on %s, none of it cleaned while the marker shows",
               pointing.step, at(pointing.place).c_str(), at(pointing.fingertip).c_str(),
               pointing.isLifted ? " (lifted)" : "", under.empty() ? "nothing" : under.c_str()));
  }

  std::size_t seen_ = game_.events().size();
  std::set<int> looked_;
  bool newStep_ = true;  // the room's first step is written as it opens
  /// The markers looked at since they last showed up.
  std::set<const Sprite*> noted_;
  std::vector<Pointing> pointings_;
};

// ---------------------------------------------------------------------------------------------------------------------
// Hints

/// Plays a room through and watches every frame of every hint: its glove must lie inside the screen, it must not show
/// while the finger holds a tool, and a child who puts a finger where a drag hint starts, a moment after it shows,
/// must pick something up there. Where a job has several spots, the child lets go once the first is done: the drag
/// hint that shows then, copied, must rub at dirt still to be cleaned. Played again, it takes each of those things as
/// soon as its step comes, before the hint, and holds it a while: no hint that was on its way may show then.
class HintSweep : public Sweep {
 public:
  explicit HintSweep(int room) : Sweep(room) {
    if (isTrayRoom(room)) {
      // The first hand glides; the second swells over what is to be tapped. The pointers are target arrows.
      const auto hands = game_.sprites("A_Hand_Indication.png");
      gloves_.assign(hands.begin(), hands.end());
      glider_ = gloves_.at(0);
    } else {
      const auto pointers = game_.sprites("pointerpck.png");
      gloves_.assign(pointers.begin(), pointers.end());
      glider_ = gloves_.at(0);
    }
  }

  HintSweep& playThrough() {
    const auto player = players::playerFor(game_);
    while (player->playUntil([this] { return watch(); })) takesEarly_.empty() ? tryTheHint() : takeEarly();
    return *this;
  }

  /// Where the drag hints took something, by the step that waited for it.
  const std::map<int, Vec2>& takenAt() const { return takenAt_; }
  HintSweep& takeEarlyAt(std::map<int, Vec2> places) {
    takesEarly_ = std::move(places);
    return *this;
  }

  int hintsTried() const { return static_cast<int>(tried_.size()); }
  int hintsCopiedAfterALetGo() const { return copiedAfterLetGo_; }
  int takenEarly() const { return static_cast<int>(takenEarly_.size()); }
  int framesWithAGlove() const { return framesWithAGlove_; }

 private:
  struct Appearance {
    Vec2 start;
    Seconds time;
    int step;
  };

  bool isGliding() const { return glider_->rotation() != -180; }
  /// A hint is tried once at each step, wherever it starts.
  static std::pair<int, std::pair<long, long>> key(int step, Vec2 start) {
    return {step, {std::lround(start.x), std::lround(start.y)}};
  }

  bool watch() {
    noticeWhatIsHeld();
    noticeGloves();
    bool anyShown = false;
    for (const Sprite* glove : gloves_) {
      if (!harness::isShown(*glove)) continue;
      anyShown = true;
      if (held_ != nullptr && shownWhileHeld_.insert({step(), held_->picture()}).second) {
        fault(text("step %d: the hint shows at %s while %s is held", step(),
                   at(harness::screenBox(*glove).centre()).c_str(), held_->picture().c_str()));
      }
      checkInside(*glove);
    }
    if (anyShown) ++framesWithAGlove_;

    const bool shown = harness::isShown(*glider_);
    const Vec2 place = harness::screenBox(*glider_).centre();
    const bool leapt = engine::length(place - lastPlace_) > 40;
    if (shown && (!wasShown_ || leapt) && isGliding() && !tried_.contains(key(step(), place))) {
      appearance_ = Appearance{place, game_.time(), step()};
    }
    wasShown_ = shown;
    lastPlace_ = place;
    if (!takesEarly_.empty()) return isTimeToTakeEarly();
    // A hint that comes while the finger is down is for what the player is about to let go.
    if (appearance_ && game_.isPressed()) appearance_.reset();
    return appearance_.has_value();
  }

  int markersShown() const { return static_cast<int>(game_.shown("Hand_Indicatorpck.png").size()); }

  /// At a step that shows several markers, copies the drag hint and rubs at its end until one of them goes, then lets
  /// go.
  void doTheFirstOfSeveralSpots() {
    const int waiting = step();
    const int markers = markersShown();
    if (markers < 2 || !letGoSteps_.insert(waiting).second) return;
    const auto hint = nextDragHint();
    if (!hint || step() != waiting) return;
    const auto [start, end] = *hint;
    game_.down(start);
    watch();
    for (int move = 0; move < 600 && markersShown() == markers; ++move) {
      game_.move(end + (move % 2 == 0 ? across : Vec2{} - across));
      game_.frame();
      watch();
    }
    game_.up();
    watch();
    if (step() == waiting && markersShown() > 0 && markersShown() < markers) copyTheHintAgain(waiting);
  }

  /// Follows the drag hint that shows again from its start to its end, copies it with the tool, and rubs a little
  /// there: some picture must fade or go.
  void copyTheHintAgain(int waiting) {
    const auto hint = nextDragHint();
    // A tool that is not hinted again once let go is left to the player.
    if (!hint || step() != waiting) return;
    const auto [start, end] = *hint;
    ++copiedAfterLetGo_;
    game_.down(start);
    watch();
    game_.move(end);
    watch();
    std::map<const Sprite*, int> opacities;
    for (const Sprite* sprite : game_.shown()) {
      if (!isUnseen(*sprite)) opacities[sprite] = sprite->displayedOpacity();
    }
    for (int move = 0; move < 8; ++move) {
      game_.move(end + (move % 2 == 0 ? across : Vec2{} - across));
      watch();
    }
    const bool rubbed = std::ranges::any_of(opacities, [](const auto& was) {
      return !harness::isShown(*was.first) || was.first->displayedOpacity() < was.second;
    });
    game_.up();
    watch();
    if (!rubbed) {
      fault(
          text("step %d: once the first spot is done and the tool let go, the drag hint from %s ends at %s, where the "
               "tool rubs at nothing",
               waiting, at(start).c_str(), at(end).c_str()));
    }
  }

  /// Where the next drag hint to show up starts and ends, followed through its slide.
  std::optional<std::pair<Vec2, Vec2>> nextDragHint() {
    std::optional<Vec2> start;
    Vec2 end;
    bool wasShown = true;
    for (int frame = 0; frame < 6 * bobFrames; ++frame) {
      game_.frame();
      watch();
      const bool shown = harness::isShown(*glider_) && isGliding();
      if (shown && !wasShown && !start) start = harness::screenBox(*glider_).centre();
      if (shown) end = harness::screenBox(*glider_).centre();
      if (start && !shown) break;
      wasShown = shown;
    }
    appearance_.reset();
    if (!start) return std::nullopt;
    return std::pair{*start, end};
  }

  bool isTimeToTakeEarly() {
    for (const auto& events = game_.events(); seenEvents_ < events.size(); ++seenEvents_) {
      const Event& event = events[seenEvents_];
      if (event.kind == Event::Kind::Step && takesEarly_.contains(event.step) && !takenEarly_.contains(event.step)) {
        earlyStep_ = event.step;
      }
    }
    return earlyStep_ && !game_.isPressed();
  }

  /// Takes what the step's drag hint will show at once, tries it with two small moves, and holds it for longer than a
  /// hint takes to come round.
  void takeEarly() {
    const int waiting = *std::exchange(earlyStep_, std::nullopt);
    takenEarly_.insert(waiting);
    const Vec2 start = takesEarly_.at(waiting);
    game_.down(start);
    watch();
    for (const Vec2 move : {across, across + up}) {
      game_.move(start + move);
      watch();
    }
    for (int frame = 0; frame < framesHeld && game_.isPressed(); ++frame) {
      game_.frame();
      watch();
    }
    game_.up();
    watch();
  }

  /// The glove's drawn pixels against the edges of the screen, with how far along its way it is.
  void checkInside(const Sprite& glove) {
    const auto box = pictures_.opaqueBox(glove);
    if (!box) return;
    const Box& screen = harness::screen;
    const float beyond = std::max(
        {screen.left - box->left, screen.bottom - box->bottom, box->right - screen.right, box->top - screen.top});
    if (beyond <= overhang) return;
    const char* edge = beyond == screen.bottom - box->bottom ? "bottom"
                       : beyond == screen.left - box->left   ? "left"
                       : beyond == box->right - screen.right ? "right"
                                                             : "top";
    const Appearance& since = gloveShownSince_.at(&glove);
    const auto key = std::pair{std::pair{std::lround(since.start.x), std::lround(since.start.y)}, std::string(edge)};
    Overhang& worst = worstOverhang_[key];
    if (worst.beyond == 0) worst.shown = since;
    if (beyond > worst.beyond) {
      worst.beyond = beyond;
      worst.place = harness::screenBox(glove).centre();
    }
  }

  /// Where each glove showed up, and when: a glove that leaps has shown up anew.
  void noticeGloves() {
    for (const Sprite* glove : gloves_) {
      const bool shown = harness::isShown(*glove);
      const Vec2 place = harness::screenBox(*glove).centre();
      const auto found = gloveShownSince_.find(glove);
      const bool leapt = found != gloveShownSince_.end() && engine::length(place - gloveLastPlace_[glove]) > 40;
      if (shown && (!gloveWasShown_[glove] || leapt || found == gloveShownSince_.end())) {
        gloveShownSince_[glove] = Appearance{place, game_.time(), step()};
      }
      gloveWasShown_[glove] = shown;
      gloveLastPlace_[glove] = place;
    }
  }

  /// Whatever followed the finger's last move exactly is held, until a move leaves it behind or the finger lifts.
  void noticeWhatIsHeld() {
    if (!game_.isPressed()) {
      held_ = nullptr;
      centres_.clear();
      return;
    }
    const Vec2 finger = game_.finger();
    std::map<const Sprite*, Vec2> centres;
    for (const Sprite* sprite : game_.sprites()) centres[sprite] = harness::screenBox(*sprite).centre();
    if (!centres_.empty() && finger != lastFinger_) {
      held_ = nullptr;
      for (const auto& [sprite, centre] : centres) {
        const auto then = centres_.find(sprite);
        if (then == centres_.end() || isUnseen(*sprite) || !isVisible(*sprite)) continue;
        if (engine::length(centre - then->second - (finger - lastFinger_)) < 0.01) held_ = sprite;
      }
    }
    centres_ = std::move(centres);
    lastFinger_ = finger;
  }

  /// A moment after the drag hint shows, presses where it started, tries the thing there with two small moves, and
  /// lets go.
  void tryTheHint() {
    const Appearance appearance = *std::exchange(appearance_, std::nullopt);
    tried_.insert(key(appearance.step, appearance.start));
    while (game_.time() < appearance.time + childsPause) {
      game_.frame();
      watch();
    }
    appearance_.reset();
    const int waiting = step();
    const Sprite* under = topmostAt(appearance.start);
    const Vec2 underWas = under != nullptr ? harness::screenBox(*under).centre() : Vec2{};
    const std::size_t firstEvent = game_.events().size();
    game_.down(appearance.start);
    watch();
    // What runs on a track follows one of the moves only; what turns, or is taken at once, writes a step; what is
    // put in its place at the first move leaps there.
    bool answered = false;
    for (const Vec2 move : {across, across + up}) {
      game_.move(appearance.start + move);
      watch();
      answered = answered || held_ != nullptr;
    }
    answered = answered || (under != nullptr && harness::screenBox(*under).centre() != underWas);
    const auto& events = game_.events();
    answered = answered || std::any_of(events.begin() + static_cast<long>(firstEvent), events.end(),
                                       [](const Event& event) { return event.kind == Event::Kind::Step; });
    if (held_ != nullptr) takenAt_.emplace(waiting, appearance.start);
    game_.up();
    watch();
    if (!answered) {
      fault(text("step %d: the drag hint starts at %s on %s, where a finger %.2f s after it shows picks up nothing",
                 waiting, at(appearance.start).c_str(), under != nullptr ? under->picture().c_str() : "nothing",
                 childsPause.count()));
    } else if (step() == waiting) {
      doTheFirstOfSeveralSpots();
    }
  }

 public:
  std::vector<std::string> allFaults() {
    for (const auto& [key, worst] : worstOverhang_) {
      fault(text("step %d: the hint glove that shows at %s runs %.1f units off the %s of the screen, at %s",
                 worst.shown.step, at(worst.shown.start).c_str(), static_cast<double>(worst.beyond), key.second.c_str(),
                 at(worst.place).c_str()));
    }
    return faults();
  }

 private:
  std::vector<const Sprite*> gloves_;
  const Sprite* glider_ = nullptr;
  const Sprite* held_ = nullptr;
  std::map<const Sprite*, Vec2> centres_;
  Vec2 lastFinger_;
  bool wasShown_ = false;
  Vec2 lastPlace_;
  std::optional<Appearance> appearance_;
  std::set<std::pair<int, std::pair<long, long>>> tried_;
  struct Overhang {
    float beyond = 0;
    Vec2 place;
    Appearance shown;
  };
  std::map<const Sprite*, Appearance> gloveShownSince_;
  std::map<const Sprite*, bool> gloveWasShown_;
  std::map<const Sprite*, Vec2> gloveLastPlace_;
  std::map<std::pair<std::pair<long, long>, std::string>, Overhang> worstOverhang_;
  std::set<std::pair<int, std::string>> shownWhileHeld_;
  std::map<int, Vec2> takenAt_;
  std::map<int, Vec2> takesEarly_;
  std::set<int> takenEarly_;
  std::optional<int> earlyStep_;
  std::set<int> letGoSteps_;
  int copiedAfterLetGo_ = 0;
  std::size_t seenEvents_ = game_.events().size();
  int framesWithAGlove_ = 0;
};

// ---------------------------------------------------------------------------------------------------------------------
// A touch before the hint

/// Plays a room through, stopping each time a step is first written to learn whether a hint shows after it, and when
/// and where. Then plays it again, touching a moment before each of those hints is due: the thing that its drag will
/// show is taken and let go, or the floor is tapped where a tap hint will point. A child who has not done the job
/// must still get the hint, in its own time and a second more.
class EarlyTouchSweep : public Sweep {
 public:
  explicit EarlyTouchSweep(int room) : Sweep(room) {
    glider_ = game_.sprites(isTrayRoom(room) ? "A_Hand_Indication.png" : "pointerpck.png").at(0);
  }

  EarlyTouchSweep& learn() {
    playStoppingAtNewSteps([this] { learnAfterStep(); });
    return *this;
  }

  EarlyTouchSweep& touchEarly() {
    EarlyTouchSweep again(room_);
    again.hints_ = hints_;
    again.playStoppingAtNewSteps([&again] { again.touchBeforeHint(); });
    touched_ = again.touched_;
    for (const std::string& fault : again.faults()) this->fault(fault);
    return *this;
  }

  int hintsLearnt() const { return static_cast<int>(hints_.size()); }
  int touchedEarly() const { return touched_; }

 private:
  /// When a hint shows after the step before it, where it starts, and the step that then waits for it.
  struct Due {
    Seconds delay;
    Vec2 start;
    bool isDrag;
    std::optional<int> waiting;
    /// The topmost picture where the drag starts, by its place in the drawing order, and where on it the drag starts.
    std::optional<std::pair<std::size_t, Vec2>> tool;
  };
  static constexpr Seconds leastDelay = 0.5s;  // a hint that comes sooner leaves no time to touch before it
  static constexpr Seconds lead = 0.4s;        // how long before the hint the finger comes down
  static constexpr Seconds longestDelay = 6s;
  static constexpr Seconds grace = 1s;

  /// Runs `atStep` whenever a step is written for the first time while the finger is up, and as the room opens.
  void playStoppingAtNewSteps(const std::function<void()>& atStep) {
    atStep();
    const auto player = players::playerFor(game_);
    while (player->playUntil([this] { return noticeSteps() && !game_.isPressed(); })) atStep();
  }

  /// Whether a step has been written for the first time since the last look.
  bool noticeSteps() {
    for (const auto& events = game_.events(); seen_ < events.size(); ++seen_) {
      if (events[seen_].kind != Event::Kind::Step) continue;
      if (!written_.insert(events[seen_].step).second) continue;
      newStep_ = events[seen_].step;
      newStepAt_ = events[seen_].time;
    }
    return newStep_.has_value();
  }

  void learnAfterStep() {
    const int after = *std::exchange(newStep_, std::nullopt);
    if (harness::isShown(*glider_)) return;
    std::optional<int> shown;
    while (game_.time() < newStepAt_ + longestDelay) {
      game_.frame();
      if (!shown && noticeSteps()) return;  // the room was busy, and the step written now is looked at in its turn
      if (!shown && harness::isShown(*glider_)) {
        const Seconds delay = game_.time() - newStepAt_;
        if (delay < leastDelay) return;
        const Vec2 start = harness::screenBox(*glider_).centre();
        hints_.emplace(after, Due{delay, start, glider_->rotation() != -180, std::nullopt, toolAt(start)});
        shown = after;
      } else if (shown && noticeSteps()) {
        hints_.at(after).waiting = std::exchange(newStep_, std::nullopt);
        return;
      }
    }
  }

  void touchBeforeHint() {
    const int after = *std::exchange(newStep_, std::nullopt);
    if (!hints_.contains(after)) return;
    const Due& due = hints_.at(after);
    const Seconds touchAt = newStepAt_ + due.delay - lead;
    std::optional<Vec2> place;
    while (!place || game_.time() < touchAt) {
      if (harness::isShown(*glider_) || game_.time() > newStepAt_ + due.delay) return;  // no touch came before it
      place = placeToTouch(due);
      game_.frame();
    }
    touch(due, *place);
  }

  void touch(const Due& due, Vec2 place) {
    ++touched_;
    const int before = step();
    game_.down(place);
    if (due.isDrag) {
      for (const Vec2 move : {across, across + up}) game_.move(place + move);
    }
    game_.wait(0.2s);
    game_.up();
    const Seconds deadline = game_.time() + due.delay + grace;
    while (game_.time() < deadline) {
      if (harness::isShown(*glider_)) return;
      game_.frame();
    }
    noticeSteps();
    // A touch that did the job, as a tap on the floor may, moves the room on past the step that waited for the hint.
    if (step() != before && step() != due.waiting) return;
    const std::string what = due.isDrag ? "the tool at " + at(place) + " taken and let go" : "a tap at " + at(place);
    fault(text("step %d: %s %.1f s before its hint was due, and no hint in %.1f s after", before, what.c_str(),
               lead.count(), (due.delay + grace).count()));
  }

  /// Where the tool that the drag will show is now, as it may be on its way in; or the floor, away from the hint.
  std::optional<Vec2> placeToTouch(const Due& due) const {
    if (!due.isDrag) return floorAwayFrom(due.start);
    if (!due.tool) return due.start;
    const Vec2 place = harness::screenBox(*game_.sprites().at(due.tool->first)).centre() + due.tool->second;
    if (!harness::screen.contains(place)) return std::nullopt;
    return place;
  }

  std::optional<std::pair<std::size_t, Vec2>> toolAt(Vec2 point) {
    const Sprite* tool = topmostAt(point);
    if (tool == nullptr) return std::nullopt;
    const auto sprites = game_.sprites();
    const auto index = static_cast<std::size_t>(std::ranges::find(sprites, tool) - sprites.begin());
    return std::pair{index, point - harness::screenBox(*tool).centre()};
  }

  /// Of a few places in the room, the one farthest from where the hint will point.
  static Vec2 floorAwayFrom(Vec2 hinted) {
    constexpr std::array places{Vec2{120, 520}, Vec2{648, 520}, Vec2{384, 860}, Vec2{384, 420}};
    return *std::ranges::max_element(places, {}, [hinted](Vec2 place) { return engine::length(place - hinted); });
  }

  const Sprite* glider_ = nullptr;
  std::map<int, Due> hints_;
  std::size_t seen_ = game_.events().size();
  std::set<int> written_{step()};  // a room opens on its first step without writing it
  std::optional<int> newStep_ = step();
  Seconds newStepAt_{0};
  int touched_ = 0;
};

// ---------------------------------------------------------------------------------------------------------------------

// Close-ups

/// Plays a room through and, while a close-up stands open, looks for pictures of the room drawn over it where the
/// close-up is opaque. A picture of the room is one that showed as the close-up began to open and has stayed where it
/// was: what comes or moves meanwhile, as a tool, its tray or a drop of spray, is part of the close-up's job.
class CloseUpSweep : public Sweep {
 public:
  explicit CloseUpSweep(int room) : Sweep(room) {}

  CloseUpSweep& playThrough() {
    const auto player = players::playerFor(game_);
    player->playUntil([this] {
      if (++frame_ % framesBetweenLooks == 0) look();
      return false;
    });
    return *this;
  }

  int closeUpsSeen() const { return static_cast<int>(everOpen_.size()); }
  int looks() const { return looks_; }

 private:
  static constexpr int framesBetweenLooks = 6;
  static constexpr float grid = 4;          // units between the points tried
  static constexpr int pointsToCount = 12;  // a speck at an edge is rounding, not a picture over the close-up

  struct Opening {
    /// What of the room showed, and where, as the close-up began to open.
    std::map<const Sprite*, Box> roomShowed;
    bool isOpen = false;
  };

  static std::vector<const engine::Node*> closeUps(const engine::Node& node) {
    std::vector<const engine::Node*> found;
    for (const auto& child : node.children()) {
      if (dynamic_cast<const rooms::CloseUp*>(child.get()) != nullptr ||
          dynamic_cast<const rooms::TrayCloseUp*>(child.get()) != nullptr) {
        found.push_back(child.get());
      }
      for (const engine::Node* inner : closeUps(*child)) found.push_back(inner);
    }
    return found;
  }

  static bool isWithin(const engine::Node& node, const engine::Node& ancestor) {
    for (const engine::Node* above = &node; above != nullptr; above = above->parent()) {
      if (above == &ancestor) return true;
    }
    return false;
  }

  void look() {
    const auto sprites = game_.sprites();
    for (const engine::Node* closeUp : closeUps(*game_.room())) {
      Opening& opening = openings_[closeUp];
      const auto scale = closeUp->scale();
      const bool shows = isVisible(*closeUp) && scale.x > 0;
      if (!shows) {
        opening = {};
        continue;
      }
      if (opening.roomShowed.empty() && !opening.isOpen) {
        for (const Sprite* sprite : sprites) {
          if (!isWithin(*sprite, *closeUp) && harness::isShown(*sprite))
            opening.roomShowed[sprite] = harness::screenBox(*sprite);
        }
      }
      opening.isOpen = scale.x >= 1 && scale.y >= 1;
      if (opening.isOpen) {
        everOpen_.insert(closeUp);
        ++looks_;
        lookOver(*closeUp, opening, sprites);
      }
    }
  }

  void lookOver(const engine::Node& closeUp, const Opening& opening, const std::vector<Sprite*>& sprites) {
    std::vector<const Sprite*> inside;
    for (const Sprite* sprite : sprites) {
      if (isWithin(*sprite, closeUp)) {
        if (harness::isShown(*sprite) && !isUnseen(*sprite)) inside.push_back(sprite);
        continue;
      }
      // Only what is drawn after some of the close-up can lie over it.
      if (inside.empty() || !harness::isShown(*sprite) || isUnseen(*sprite)) continue;
      const auto before = opening.roomShowed.find(sprite);
      if (before == opening.roomShowed.end() || !isSameBox(harness::screenBox(*sprite), before->second) ||
          isButton(*sprite)) {
        continue;
      }
      const int covered = pointsOver(*sprite, inside);
      if (covered >= pointsToCount && reported_.insert(sprite->picture()).second) {
        fault(text("step %d: %s of the room lies over the open close-up, at %d points %.0f units apart", step(),
                   sprite->picture().c_str(), covered, static_cast<double>(grid)));
      }
    }
  }

  static bool isSameBox(const Box& one, const Box& other) {
    return std::max({std::abs(one.left - other.left), std::abs(one.bottom - other.bottom),
                     std::abs(one.right - other.right), std::abs(one.top - other.top)}) <= 1;
  }

  /// The room's buttons stand over everything, so that the child can always leave.
  bool isButton(const Sprite& sprite) const {
    return &sprite == &game_.room()->exitButton() || &sprite == &game_.room()->nextButton();
  }

  /// The points of a grid at which a sprite is opaque over any of the close-up's pictures drawn before it.
  int pointsOver(const Sprite& sprite, const std::vector<const Sprite*>& closeUp) {
    const auto box = pictures_.opaqueBox(sprite);
    if (!box) return 0;
    int count = 0;
    for (float y = box->bottom; y <= box->top; y += grid) {
      for (float x = box->left; x <= box->right; x += grid) {
        const Vec2 point{x, y};
        if (!harness::screen.contains(point) || !pictures_.isOpaqueAt(sprite, point)) continue;
        if (std::ranges::any_of(closeUp, [&](const Sprite* under) { return pictures_.isOpaqueAt(*under, point); })) {
          ++count;
        }
      }
    }
    return count;
  }

  int frame_ = 0;
  int looks_ = 0;
  std::map<const engine::Node*, Opening> openings_;
  std::set<const engine::Node*> everOpen_;
  std::set<std::string> reported_;
};

// ---------------------------------------------------------------------------------------------------------------------

class EveryRoom : public testing::TestWithParam<int> {};
class StepRooms : public testing::TestWithParam<int> {};

TEST_P(StepRooms, MarkersPointAtDirtStillToBeCleaned) {
  MarkerSweep sweep(GetParam());
  const auto faults = sweep.playThrough().faults();
  EXPECT_GT(sweep.stepsLookedAt(), 10);
  // The parrot cage shows no markers.
  EXPECT_EQ(sweep.markersLookedAt() > 0, GetParam() != parrotCage);
  EXPECT_THAT(faults, IsEmpty());
}

TEST_P(EveryRoom, HintsShowForToolsThatCanBeTakenNotHeldAndInsideTheScreen) {
  HintSweep sweep(GetParam());
  auto found = sweep.playThrough().allFaults();
  HintSweep early(GetParam());
  for (const std::string& fault : early.takeEarlyAt(sweep.takenAt()).playThrough().faults()) {
    if (std::ranges::find(found, fault) == found.end()) found.push_back(fault);
  }
  EXPECT_GT(early.takenEarly(), 0);
  EXPECT_GT(sweep.hintsTried(), 0);
  EXPECT_EQ(sweep.hintsCopiedAfterALetGo() > 0, std::ranges::count(roomsHintingASpotAgain, GetParam()) > 0);
  EXPECT_GT(sweep.framesWithAGlove(), 0);
  EXPECT_THAT(found, IsEmpty());
}

TEST_P(EveryRoom, AHintCalledOffByAnEarlyTouchStillComes) {
  EarlyTouchSweep sweep(GetParam());
  const auto faults = sweep.learn().touchEarly().faults();
  EXPECT_GT(sweep.hintsLearnt(), 3);
  EXPECT_GT(sweep.touchedEarly(), 3);
  EXPECT_THAT(faults, IsEmpty());
}

TEST_P(EveryRoom, NothingOfTheRoomLiesOverAnOpenCloseUp) {
  CloseUpSweep sweep(GetParam());
  const auto faults = sweep.playThrough().faults();
  // The parrot cage has no close-up.
  EXPECT_EQ(sweep.closeUpsSeen() > 0, GetParam() != parrotCage);
  EXPECT_THAT(faults, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sweep, StepRooms, testing::Range(1, 8));
INSTANTIATE_TEST_SUITE_P(Sweep, EveryRoom, testing::Range(1, 10));

}  // namespace
}  // namespace sweeps
