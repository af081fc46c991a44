#pragma once

// What the sweeps share: a room played through by its player, the built pictures, and the faults found, in words.

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "tests/players/player.h"
#include "tests/sweeps/pictures.h"

namespace sweeps {

/// A line of a report, written as printf does.
template <class... Values>
inline std::string text(const char* pattern, Values... values) {
  std::vector<char> line(static_cast<std::size_t>(std::snprintf(nullptr, 0, pattern, values...)) + 1);
  std::snprintf(line.data(), line.size(), pattern, values...);
  return line.data();
}

inline std::string at(Vec2 point) { return text("(%.1f, %.1f)", point.x, point.y); }

/// Hit boxes and pens' tips, which ride unseen; and the markers and pointers themselves.
inline bool isUnseen(const Sprite& sprite) {
  static const std::set<std::string> unseen{"Gen_efaultpck.png",     "A_dummy_dot.png", "dotpck.png",
                                            "Hand_Indicatorpck.png", "pointerpck.png",  "A_Hand_Indication.png"};
  return unseen.contains(sprite.picture());
}

inline std::vector<Sprite*> topmostFirst(std::vector<Sprite*> sprites) {
  std::ranges::reverse(sprites);
  return sprites;
}

inline bool isVisible(const engine::Node& node) {
  for (const engine::Node* above = &node; above != nullptr; above = above->parent()) {
    if (!above->isVisible()) return false;
  }
  return node.displayedOpacity() > 0;
}

inline bool isTrayRoom(int room) { return room >= 8; }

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

  harness::Game game_{{.assets = TIDY_ASSETS_DIR}};
  Pictures pictures_{TIDY_ASSETS_DIR};
  int room_;

 private:
  std::vector<std::string> faults_;
};

}  // namespace sweeps
