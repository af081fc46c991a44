#pragma once

// What the sweeps share: a room played through by its player, the built pictures, the faults found, in words, and how
// they tell what a pointer's fingertip touches and whether the job then works on it.

#include <algorithm>
#include <cstdio>
#include <string>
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

}  // namespace sweeps
