#pragma once

// What the sweeps share: a room played through by its player, the built pictures, the faults found, in words, and how
// they tell what a pointer's fingertip touches and whether the job then works on it.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/players/player.h"
#include "tests/players/sight.h"

namespace sweeps {

using engine::Box;
using engine::Sprite;
using engine::Vec2;
using players::Alpha;
using players::isUnseen;
using players::Pictures;

/// A line of a report, written as printf does.
template <class... Values>
std::string text(const char* pattern, Values... values) {
  std::vector<char> line(static_cast<std::size_t>(std::snprintf(nullptr, 0, pattern, values...)) + 1);
  std::snprintf(line.data(), line.size(), pattern, values...);
  return line.data();
}

std::string at(Vec2 point);

std::vector<Sprite*> topmostFirst(std::vector<Sprite*> sprites);

inline bool isVisible(const engine::Node& node) {
  for (const engine::Node* above = &node; above != nullptr; above = above->parent()) {
    if (!above->isVisible()) return false;
  }
  return node.displayedOpacity() > 0;
}

inline bool isTrayRoom(int room) { return room >= 8; }

/// A picture drawn under a fingertip, as it was when the fingertip was there.
struct Under {
  const Sprite* sprite;
  std::string picture;
  bool wasShown;
  int opacity;
  Vec2 centre;
  bool workedOn = false;
};

/// What is drawn at a point, topmost first, and what is still to appear there, as paint or a mended part does.
std::vector<Under> underneath(const harness::Game& game, Pictures& pictures, Vec2 point);

/// Whether the job has changed what a fingertip touched: gone, faded, swapped, moved, or come into view there.
bool isWorkedOn(Pictures& pictures, const Under& under, Vec2 fingertip);

/// Where each sprite of the scene stands on the screen: the middle of its box.
std::map<const Sprite*, Vec2> placesOf(const harness::Game& game);
/// The sprites that have moved by exactly the finger's way since they stood where `before` saw them: what rides with
/// the finger.
std::vector<const Sprite*> ridersOf(const harness::Game& game, const std::map<const Sprite*, Vec2>& before, Vec2 way);

/// What the game shows through one room, and what it got wrong; each fault once, in the order found.
class Sweep {
 public:
  explicit Sweep(int room) : room_(room) { game_.open(std::to_string(room)); }

  std::vector<std::string> faults() const { return faults_; }

 protected:
  void fault(const std::string& what) {
    if (std::ranges::find(faults_, what) == faults_.end()) faults_.push_back(what);
  }
  int step() const { return game_.room()->step(); }
  /// What the screen shows at a point.
  const Sprite* topmostAt(Vec2 point) const { return players::Sight(game_, pictures_).at(point); }

  harness::Game game_{{.assets = TIDY_ASSETS_DIR}};
  Pictures& pictures_ = Pictures::in(TIDY_ASSETS_DIR);
  int room_;

 private:
  std::vector<std::string> faults_;
};

/// A drag hint as the glove shows it while the room waits: the step that waits, and every place the glove is seen at
/// through one slide, from where it shows up to where it was last seen.
struct DragHint {
  int waiting = 0;
  std::vector<Vec2> path;
};

/// A sweep that plays a room through and stops wherever its drag hint shows up at its start while the finger is up,
/// once at each step for each start, to watch it slide.
class DragHintSweep : public Sweep {
 public:
  explicit DragHintSweep(int room);

  int hintsSeen() const { return static_cast<int>(tried_.size()); }

 protected:
  /// Plays the room through, handing each drag hint, watched through a slide, to `atHint`.
  void playThrough(const std::function<void(const DragHint&)>& atHint);
  /// Waits for the glove to show up at its start again, for at most a round.
  bool awaitTheGlove();
  Vec2 gloveAt() const { return harness::screenBox(*glider_).centre(); }
  /// The gloves and target arrows, which only point.
  const std::vector<const Sprite*>& hints() const { return hints_; }

  static constexpr float leap = 40;         // further than a glove glides in a frame
  static constexpr int longestGlide = 300;  // frames

  /// A hint is watched once at each step for each place it starts at.
  using HintKey = std::pair<int, std::pair<long, long>>;
  static HintKey keyOf(int step, Vec2 start) { return {step, {std::lround(start.x), std::lround(start.y)}}; }

 private:
  static constexpr int firstHintWait = 120;  // frames, longer than any room takes to show its first hint

  bool isGliding() const { return glider_->rotation() != -180; }
  bool watch();
  std::optional<DragHint> watchAHint();
  std::vector<Vec2> watchTheSlide();

  const Sprite* glider_ = nullptr;
  std::vector<const Sprite*> hints_;
  bool wasShown_ = false;
  Vec2 lastPlace_;
  bool appeared_ = false;
  std::set<HintKey> tried_;
};

}  // namespace sweeps
