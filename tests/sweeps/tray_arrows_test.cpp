// Plays the hall and the piano room through and looks, by the built pictures' pixels, at what their target arrows
// point at.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/players/player.h"
#include "tests/sweeps/sweep.h"

namespace sweeps {
namespace {

using namespace std::chrono_literals;
using engine::Seconds;
using testing::IsEmpty;

constexpr int bobFrames = 60;        // longer than an arrow's bob, which is a hop in place
constexpr Seconds toolsArrive = 3s;  // from a step's set-up until its last tool has come in with the arrows
constexpr Seconds jobAnswers = 1s;   // after its arrow goes, for its job to begin there, as pliers do that grip first
constexpr Seconds staysPut = 1s;     // for what is put under a fingertip to show that it stays there
constexpr Seconds tapAnswers = 2s;   // for a tap at an arrow left showing to be answered, and its answer to settle
constexpr int tapsAtTheEnd = 4;      // the arrows that one tap after another may still bring once the room is done
constexpr float leap = 40;           // an arrow that moves so far in a frame points anew
constexpr float sameSpot = 20;       // an arrow that shows again within its bob of where it showed before
constexpr float overhang = 0.5;      // what an arrow may stick out of the screen, for rounding

/// Pictures that a later step finishes: the stone, which the marker marks out and the axe and then the hammer strike
/// at four points, and which takes each new shape only once all four are struck; and the dirty harp, which the spray
/// wets at three spots and the towel then wipes. Work on them counts until two more steps have come.
bool isShapedLater(const std::string& picture) {
  static const std::set<std::string> later{"QZ_H_Stone_01.png", "QZ_H_Stone_02.png", "QZ_PHarp_02.png"};
  return later.contains(picture);
}

/// An arrow that its room stands too near an edge for its hand to show whole: in the hall, the arrow over the cobweb
/// at the top of the wall stands twenty above it and 12.5 below the top, so that of its hand, turned down, only the
/// fingertip and the first knuckles show.
struct NearTheEdge {
  int room;
  int step;
  Vec2 place;
  float cutOff;
};
constexpr std::array nearTheEdge{NearTheEdge{8, 4, {380.4, 1011.5}, 27}};

/// Plays a tray room through and follows each of its target arrows from the moment it shows until it goes. At the two
/// ends of its bob it notes what lies opaque under the fingertip; one of those pictures must then be worked on (go,
/// fade, change, move, or come into view there), or something be put there, before the arrow has gone and its job has
/// had time to answer. Its drawn pixels must stay on the screen. The child waits at each new step until its tools and
/// arrows have come, and at each new arrow through a whole bob, but never with a finger down, so what it holds is not
/// let go; an arrow left showing once the room is done is tapped at its fingertip.
class ArrowSweep : public Sweep {
 public:
  explicit ArrowSweep(int room) : Sweep(room) {
    for (const Sprite* arrow : game_.sprites("pointerpck.png")) arrows_.push_back(arrow);
  }

  ArrowSweep& playThrough() {
    const auto player = players::playerFor(game_);
    while (player->playUntil([this] { return watch() && !game_.isPressed(); })) lookAround();
    for (int tap = 0; tap < tapsAtTheEnd; ++tap) {
      if (!tapTheArrowLeft()) break;
    }
    // Time for the last job to answer, and for what it put in place to stay there.
    for (int frame = 0; frame < 2 * bobFrames; ++frame) {
      game_.frame();
      watch();
    }
    for (const Pointing& pointing : pointings_) judge(pointing);
    return *this;
  }

  int arrowsLookedAt() const { return static_cast<int>(pointings_.size()); }

 private:
  /// What a fingertip touched at one end of the bob.
  struct Touch {
    Vec2 fingertip;
    std::vector<Under> under;
    /// How each of them was turned.
    std::vector<float> turns;
    /// Something that was not there comes to lie under the fingertip, as a thing put in its place does.
    bool arrived = false;
    bool looked = false;
    std::vector<const Sprite*> arrivals;
  };
  struct Pointing {
    const Sprite* arrow;
    int step;
    Vec2 place;
    Touch lowest;
    Touch highest;
    int frames = 0;
    float offScreen = 0;
    std::optional<Seconds> goneAt;
    bool settled = false;
    /// The steps that have come since the arrow went.
    int stepsSince = 0;
  };

  /// Lets the room bring a new step's tools and arrows, then looks at the arrows through a whole bob.
  void lookAround() {
    if (std::exchange(newStep_, false)) {
      const Seconds until = game_.time() + toolsArrive;
      while (game_.time() < until && !anArrowShows()) {
        game_.frame();
        watch();
      }
    }
    newArrow_ = false;
    for (int frame = 0; frame < bobFrames; ++frame) {
      game_.frame();
      watch();
    }
  }

  bool anArrowShows() const {
    return std::ranges::any_of(arrows_, [](const Sprite* arrow) { return harness::isShown(*arrow); });
  }

  /// Taps at the fingertip of an arrow that still shows once the player is done, as one that asks for a tap does;
  /// returns whether there was one.
  bool tapTheArrowLeft() {
    const auto left = std::ranges::find_if(arrows_, [](const Sprite* arrow) { return harness::isShown(*arrow); });
    if (left == arrows_.end()) return false;
    game_.down(*pictures_.fingertip(**left));
    watch();
    game_.up();
    const Seconds until = game_.time() + tapAnswers;
    while (game_.time() < until) {
      game_.frame();
      watch();
    }
    return true;
  }

  /// Follows every arrow for one frame; returns whether a step or an arrow not yet looked at has come.
  bool watch() {
    for (const auto& events = game_.events(); seenEvents_ < events.size(); ++seenEvents_) {
      const harness::Event& event = events[seenEvents_];
      if (event.kind != harness::Event::Kind::Step || !stepsSeen_.insert(event.step).second) continue;
      newStep_ = true;
      for (Pointing& pointing : pointings_) pointing.stepsSince += pointing.goneAt ? 1 : 0;
    }
    bool began = false;
    for (const Sprite* arrow : arrows_) {
      const bool shown = harness::isShown(*arrow);
      const auto open = open_.find(arrow);
      const Vec2 place = harness::screenBox(*arrow).centre();
      if (open != open_.end() && (!shown || engine::length(place - lastPlace_[arrow]) > leap)) {
        pointings_[open->second].goneAt = game_.time();
        open_.erase(open);
      }
      lastPlace_[arrow] = place;
      if (!shown) continue;
      if (!open_.contains(arrow)) {
        const Vec2 tip = *pictures_.fingertip(*arrow);
        const int step = game_.room()->step();
        pointings_.push_back({arrow, step, place, touchAt(tip), touchAt(tip), 0, 0, std::nullopt, false});
        open_[arrow] = pointings_.size() - 1;
        // An arrow that shows again where it showed before, as when a tool is let go, is not waited for again.
        began =
            looked_.insert({step, {std::lround(place.x / sameSpot), std::lround(place.y / sameSpot)}}).second || began;
      }
      follow(pointings_[open_.at(arrow)]);
    }
    for (Pointing& pointing : pointings_) judgeWork(pointing);
    newArrow_ = newArrow_ || began;
    return newStep_ || newArrow_;
  }

  /// Notes what the job does under an arrow's fingertip until a while after the arrow has gone.
  void judgeWork(Pointing& pointing) {
    if (pointing.stepsSince < 2) {
      for (Touch* touch : {&pointing.lowest, &pointing.highest}) noteWork(*touch, isShapedLater);
    }
    if (pointing.settled) return;
    const bool over = pointing.goneAt && game_.time() > *pointing.goneAt + jobAnswers;
    // What is put there stays; a tool that passes over, or that the finger still carries, has gone a while later.
    const bool settled = pointing.goneAt && game_.time() > *pointing.goneAt + jobAnswers + staysPut;
    for (Touch* touch : {&pointing.lowest, &pointing.highest}) {
      if (!over) {
        noteWork(*touch, [](const std::string&) { return true; });
      } else if (touch->arrivals.empty() && !touch->looked) {
        touch->arrivals = arrivals(*touch);
        touch->looked = true;
      } else if (settled) {
        touch->arrived = std::ranges::any_of(touch->arrivals, [&](const Sprite* sprite) {
          return harness::isShown(*sprite) && pictures_.isOpaqueAt(*sprite, touch->fingertip);
        });
      }
    }
    pointing.settled = settled;
  }

  /// Notes the lowest and the highest fingertip of an arrow's bob, and how far its drawn pixels leave the screen.
  void follow(Pointing& pointing) {
    ++pointing.frames;
    const Vec2 tip = *pictures_.fingertip(*pointing.arrow);
    const float along = tip.x + tip.y;
    if (along < pointing.lowest.fingertip.x + pointing.lowest.fingertip.y) pointing.lowest = touchAt(tip);
    if (along > pointing.highest.fingertip.x + pointing.highest.fingertip.y) pointing.highest = touchAt(tip);
    if (const auto box = pictures_.opaqueBox(*pointing.arrow)) {
      const Box& screen = harness::screen;
      pointing.offScreen = std::max({pointing.offScreen, screen.left - box->left, screen.bottom - box->bottom,
                                     box->right - screen.right, box->top - screen.top});
    }
  }

  Touch touchAt(Vec2 fingertip) {
    Touch touch;
    touch.fingertip = fingertip;
    touch.under = underneath(game_, pictures_, fingertip);
    for (const Under& under : touch.under) touch.turns.push_back(under.sprite->rotation());
    return touch;
  }

  /// Worked on, or turned, as a string is that the pliers wiggle before they pull it out.
  void noteWork(Touch& touch, bool (*counts)(const std::string&)) {
    for (std::size_t index = 0; index < touch.under.size(); ++index) {
      Under& under = touch.under[index];
      if (!counts(under.picture)) continue;
      under.workedOn = under.workedOn || isWorkedOn(pictures_, under, touch.fingertip) ||
                       under.sprite->rotation() != touch.turns[index];
    }
  }

  /// What lies under a fingertip now that did not when it was noted.
  std::vector<const Sprite*> arrivals(const Touch& touch) {
    std::vector<const Sprite*> found;
    for (const Sprite* sprite : game_.shown()) {
      const bool wasThere =
          std::ranges::any_of(touch.under, [sprite](const Under& under) { return under.sprite == sprite; });
      if (!wasThere && !isUnseen(*sprite) && pictures_.isOpaqueAt(*sprite, touch.fingertip)) found.push_back(sprite);
    }
    return found;
  }

  void judge(const Pointing& pointing) {
    const bool isNearTheEdge = std::ranges::any_of(nearTheEdge, [&](const NearTheEdge& arrow) {
      return arrow.room == room_ && arrow.step == pointing.step && engine::length(arrow.place - pointing.place) < 1 &&
             pointing.offScreen <= arrow.cutOff;
    });
    if (pointing.offScreen > overhang && !isNearTheEdge) {
      fault(text("step %d: the arrow at %s runs %.1f units off the screen", pointing.step, at(pointing.place).c_str(),
                 static_cast<double>(pointing.offScreen)));
    }
    // An arrow that went before a whole bob was seen is judged by what it showed.
    for (const auto& [touch, end] : {std::pair{&pointing.lowest, ""}, std::pair{&pointing.highest, " (lifted)"}}) {
      if (touch->arrived || std::ranges::any_of(touch->under, &Under::workedOn)) continue;
      std::string under;
      for (const Under& each : touch->under) {
        if (each.wasShown) under += (under.empty() ? "" : ", ") + each.picture;
      }
      fault(text("step %d: arrow at %s, fingertip at %s%s on %s, none of it worked on while the arrow shows",
                 pointing.step, at(pointing.place).c_str(), at(touch->fingertip).c_str(), end,
                 under.empty() ? "nothing" : under.c_str()));
    }
  }

  std::vector<const Sprite*> arrows_;
  std::map<const Sprite*, std::size_t> open_;
  std::map<const Sprite*, Vec2> lastPlace_;
  std::set<std::pair<int, std::pair<long, long>>> looked_;
  std::size_t seenEvents_ = 0;  // from the room's opening on
  std::set<int> stepsSeen_;
  bool newStep_ = false;
  bool newArrow_ = false;
  std::vector<Pointing> pointings_;
};

class TrayRooms : public testing::TestWithParam<int> {};

TEST_P(TrayRooms, ArrowsPointAtWhatTheJobWorksOn) {
  ArrowSweep sweep(GetParam());
  const auto faults = sweep.playThrough().faults();
  EXPECT_GT(sweep.arrowsLookedAt(), 10);
  EXPECT_THAT(faults, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sweep, TrayRooms, testing::Values(8, 9));

}  // namespace
}  // namespace sweeps
