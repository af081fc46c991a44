// Plays the hall and the piano room through and looks, by the built pictures' pixels, at what their target arrows
// point at.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/players/player.h"
#include "tests/sweeps/sweep.h"

namespace sweeps {
namespace {

using namespace std::chrono_literals;
using engine::Seconds;
using testing::IsEmpty;

constexpr int bobFrames = 60;         // longer than an arrow's bob, which is a hop in place
constexpr Seconds jobAnswers = 0.5s;  // after its arrow goes, for a job's last rub or its finish to begin
constexpr Seconds staysPut = 1s;      // for what is put under a fingertip to show that it stays there
constexpr float leap = 40;            // an arrow that moves so far in a frame points anew
constexpr float overhang = 0.5;       // what an arrow may stick out of the screen, for rounding

/// Plays a tray room through and follows each of its target arrows from the moment it shows until it goes. At the two
/// ends of its bob it notes what lies opaque under the fingertip; one of those pictures must then be worked on (go,
/// fade, change, move, or come into view there), or something be put there, before the arrow has gone and its job has
/// had time to answer. Its drawn pixels must stay on the screen.
class ArrowSweep {
 public:
  explicit ArrowSweep(int room) {
    game_.open(std::to_string(room));
    for (const Sprite* arrow : game_.sprites("pointerpck.png")) arrows_.push_back(arrow);
  }

  ArrowSweep& playThrough() {
    const auto player = players::playerFor(game_);
    while (player->playUntil([this] { return watch(); })) {
      // A new arrow is looked at through a whole bob before the child goes on.
      for (int frame = 0; frame < bobFrames; ++frame) {
        game_.frame();
        watch();
      }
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
  std::vector<std::string> faults() const { return faults_; }

 private:
  /// What a fingertip touched at one end of the bob.
  struct Touch {
    Vec2 fingertip;
    std::vector<Under> under;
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
  };

  /// Follows every arrow for one frame; returns whether one began to point.
  bool watch() {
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
        pointings_.push_back({arrow,
                              step,
                              place,
                              {tip, underneath(game_, pictures_, tip), false, false, {}},
                              {tip, underneath(game_, pictures_, tip), false, false, {}},
                              0,
                              0,
                              std::nullopt,
                              false});
        open_[arrow] = pointings_.size() - 1;
        // An arrow that shows again where it showed before, as when a tool is let go, is not waited for again.
        began = looked_.insert({step, {std::lround(place.x), std::lround(place.y)}}).second || began;
      }
      follow(pointings_[open_.at(arrow)]);
    }
    for (Pointing& pointing : pointings_) {
      if (!pointing.settled) judgeWork(pointing);
    }
    return began;
  }

  /// Notes what the job does under an arrow's fingertip until a while after the arrow has gone.
  void judgeWork(Pointing& pointing) {
    const bool over = pointing.goneAt && game_.time() > *pointing.goneAt + jobAnswers;
    // What is put there stays; a tool that passes over, or that the finger still carries, has gone a while later.
    const bool settled = pointing.goneAt && game_.time() > *pointing.goneAt + jobAnswers + staysPut;
    for (Touch* touch : {&pointing.lowest, &pointing.highest}) {
      if (!over) {
        for (Under& under : touch->under)
          under.workedOn = under.workedOn || isWorkedOn(pictures_, under, touch->fingertip);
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
    if (along < pointing.lowest.fingertip.x + pointing.lowest.fingertip.y)
      pointing.lowest = {tip, underneath(game_, pictures_, tip), false, false, {}};
    if (along > pointing.highest.fingertip.x + pointing.highest.fingertip.y)
      pointing.highest = {tip, underneath(game_, pictures_, tip), false, false, {}};
    if (const auto box = pictures_.opaqueBox(*pointing.arrow)) {
      const Box& screen = harness::screen;
      pointing.offScreen = std::max({pointing.offScreen, screen.left - box->left, screen.bottom - box->bottom,
                                     box->right - screen.right, box->top - screen.top});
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
    if (pointing.offScreen > overhang) {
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

  void fault(const std::string& what) {
    if (std::ranges::find(faults_, what) == faults_.end()) faults_.push_back(what);
  }

  harness::Game game_{{.assets = TIDY_ASSETS_DIR}};
  Pictures pictures_{TIDY_ASSETS_DIR};
  std::vector<const Sprite*> arrows_;
  std::map<const Sprite*, std::size_t> open_;
  std::map<const Sprite*, Vec2> lastPlace_;
  std::set<std::pair<int, std::pair<long, long>>> looked_;
  std::vector<Pointing> pointings_;
  std::vector<std::string> faults_;
};

/// The arrows that these rooms still show wrongly, by the start of the sweep's words: strike each off once mended.
const std::map<int, std::vector<std::string>> stillToMend{
    {8,
     {// The top cobweb's arrow stands 20 above it, 12.5 below the top edge, and its hand points down from above.
      "step 4: the arrow at (380.4, 1011.5) runs",
      // The stool's arrow hops 10 above its place, over the carpet; the music system's stands over its top.
      "step 5: arrow at (426.0, 197.4)", "step 5: arrow at (70.8, 606.6)",
      // The strike points' arrows point at the stone, which changes only when the job ends, and at the niche.
      "step 10: arrow at (216.0, 572.6)", "step 10: arrow at (283.2, 252.6)", "step 10: arrow at (295.2, 832.2)",
      "step 10: arrow at (356.4, 600.5)", "step 11: arrow at (216.0, 572.6)", "step 11: arrow at (283.2, 252.6)",
      "step 11: arrow at (295.2, 832.2)", "step 11: arrow at (356.4, 600.5)",
      // The decoration icon's arrow.
      "step 15: arrow at (76.8, 879.8)"}},
    {9,
     {// The ornaments' parking spots on the floor show no place, and most ornaments are not put under their arrows.
      "step 1: arrow at (142.8,", "step 1: arrow at (211.2,", "step 1: arrow at (253.2,", "step 1: arrow at (397.2,",
      "step 1: arrow at (578.4,", "step 1: arrow at (654.0,", "step 1: arrow at (84.0,", "step 1: arrow at (481.2,",
      "step 5: arrow at (405.6, 552.6)",
      // The third cobweb's arrow, over the cabinet's wall.
      "step 3: arrow at (199.2, 386.0)",
      // The harp's strings: the pull spots' and the sockets' arrows stand beside the strings.
      "step 6: arrow at (348.0, 676.3)", "step 6: arrow at (403.2, 592.5)", "step 6: arrow at (483.6, 556.4)",
      "step 6: arrow at (496.8, 655.6)", "step 8: arrow at (331.2, 628.4)", "step 8: arrow at (454.8, 581.3)",
      "step 8: arrow at (526.8, 580.0)",
      // The spray's spots: the harp they point at is cleaned only by the towel, after the spray.
      "step 9: arrow at (246.0, 717.5)", "step 9: arrow at (556.8, 453.4)", "step 9: arrow at (573.6, 754.5)"}},
};

class TrayRooms : public testing::TestWithParam<int> {};

TEST_P(TrayRooms, ArrowsPointAtWhatTheJobWorksOn) {
  ArrowSweep sweep(GetParam());
  const auto faults = sweep.playThrough().faults();
  EXPECT_GT(sweep.arrowsLookedAt(), 10);
  const auto& listed = stillToMend.at(GetParam());
  std::vector<std::string> unlisted;
  std::vector<std::string> mended;
  for (const std::string& fault : faults) {
    if (std::ranges::none_of(listed, [&](const std::string& start) { return fault.starts_with(start); })) {
      unlisted.push_back(fault);
    }
  }
  for (const std::string& start : listed) {
    if (std::ranges::none_of(faults, [&](const std::string& fault) { return fault.starts_with(start); })) {
      mended.push_back(start);
    }
  }
  EXPECT_THAT(unlisted, IsEmpty());
  EXPECT_THAT(mended, IsEmpty()) << "strike these off the list";
}

INSTANTIATE_TEST_SUITE_P(Sweep, TrayRooms, testing::Values(8, 9));

}  // namespace
}  // namespace sweeps
