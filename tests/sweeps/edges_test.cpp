// Plays every room through and, at each step at which it waits, looks along the edges of the screen for what the room
// has brought to the child (a close-up, a tool, its tray, a part, a ring) cut off there.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rooms/framework/close_up.h"
#include "rooms/framework/tray_room/tray_close_up.h"
#include "tests/sweeps/sweep.h"

namespace sweeps {
namespace {

using harness::Event;

constexpr int lookFrames = 60;  // a marker's bob: what stands still through it has settled
constexpr int busyRounds = 8;   // looks to wait for a busy room to come to a waiting step
constexpr float stillness = 0.01f;
constexpr float overhang = 0.5f;  // what a picture may stick out of the screen, for rounding
constexpr float spacing = 1;      // between the points tried along an edge
constexpr int visibleCut = 3;     // points along an edge at which the cut shows: fewer is a speck
/// A picture that meets an edge along nearly all its breadth runs under it on purpose, as a backdrop, a ledge or a
/// carpet does; so does one that stands a third or more beyond it, as a bin below the screen or a rope from above.
constexpr float runsUnder = 0.9f;
constexpr float standsBeyond = 1 / 3.f;

enum class Edge { Left, Bottom, Right, Top };
constexpr std::array edges{Edge::Left, Edge::Bottom, Edge::Right, Edge::Top};

const char* nameOf(Edge edge) {
  switch (edge) {
    case Edge::Left: return "left";
    case Edge::Bottom: return "bottom";
    case Edge::Right: return "right";
    case Edge::Top: return "top";
  }
  return "";
}

/// How far a box runs past an edge of the screen.
float beyond(const Box& box, Edge edge) {
  const Box& screen = harness::screen;
  switch (edge) {
    case Edge::Left: return screen.left - box.left;
    case Edge::Bottom: return screen.bottom - box.bottom;
    case Edge::Right: return box.right - screen.right;
    case Edge::Top: return box.top - screen.top;
  }
  return 0;
}

bool isAlong(Edge edge) { return edge == Edge::Bottom || edge == Edge::Top; }

/// A point half a unit inside an edge of the screen, at a distance along it.
Vec2 onEdge(Edge edge, float along) {
  const Box& screen = harness::screen;
  switch (edge) {
    case Edge::Left: return {screen.left + overhang, along};
    case Edge::Bottom: return {along, screen.bottom + overhang};
    case Edge::Right: return {screen.right - overhang, along};
    case Edge::Top: return {along, screen.top - overhang};
  }
  return {};
}

bool isInCloseUp(const engine::Node& node) {
  for (const engine::Node* above = &node; above != nullptr; above = above->parent()) {
    if (dynamic_cast<const rooms::CloseUp*>(above) != nullptr ||
        dynamic_cast<const rooms::TrayCloseUp*>(above) != nullptr) {
      return true;
    }
  }
  return false;
}

class EdgeSweep : public Sweep {
 public:
  explicit EdgeSweep(int room) : Sweep(room) {
    game_.frame();
    for (const Sprite* sprite : game_.sprites()) {
      if (harness::isShown(*sprite)) atOpening_[sprite] = harness::screenBox(*sprite).centre();
    }
  }

  EdgeSweep& playThrough() {
    const auto player = players::playerFor(game_);
    look();
    while (player->playUntil([this] { return isNewStep() && !game_.isPressed(); })) look();
    return *this;
  }

  /// What was found cut off, and by which edge.
  const std::vector<std::string>& cutOff() const { return cutOff_; }
  int stepsLookedAt() const { return looks_; }
  int picturesLookedAt() const { return static_cast<int>(looked_.size()); }

 private:
  bool isNewStep() {
    for (const auto& events = game_.events(); seen_ < events.size(); ++seen_) {
      if (events[seen_].kind == Event::Kind::Step && written_.insert(events[seen_].step).second) newStep_ = true;
    }
    return newStep_;
  }

  /// Waits for a round in which the room writes no step, and looks at what stood still through it.
  void look() {
    newStep_ = false;
    for (int round = 0; round < busyRounds; ++round) {
      const std::size_t events = game_.events().size();
      const auto still = standingStill();
      const auto& all = game_.events();
      if (std::any_of(all.begin() + static_cast<long>(events), all.end(),
                      [](const Event& event) { return event.kind == Event::Kind::Step; })) {
        continue;
      }
      ++looks_;
      for (const Sprite* sprite : still) lookAt(*sprite);
      return;
    }
  }

  /// What the room has brought and that stays put through a bob: a ring may turn, and a fruit may pulse, in place.
  std::vector<const Sprite*> standingStill() {
    std::map<const Sprite*, Vec2> at;
    for (const Sprite* sprite : game_.sprites()) at[sprite] = harness::screenBox(*sprite).centre();
    std::set<const Sprite*> moved;
    for (int frame = 0; frame < lookFrames; ++frame) {
      game_.frame();
      for (const Sprite* sprite : game_.sprites()) {
        if (engine::length(harness::screenBox(*sprite).centre() - at[sprite]) > stillness) moved.insert(sprite);
      }
    }
    std::vector<const Sprite*> still;
    for (const Sprite* sprite : game_.sprites()) {
      if (!moved.contains(sprite) && harness::isShown(*sprite) && !isUnseen(*sprite) && isBrought(*sprite))
        still.push_back(sprite);
    }
    return still;
  }

  /// A close-up's pictures, and whatever came or moved since the room opened; not the room's own scenery and dirt,
  /// which may grow in from beyond the screen.
  bool isBrought(const Sprite& sprite) const {
    if (isInCloseUp(sprite)) return true;
    const auto opened = atOpening_.find(&sprite);
    return opened == atOpening_.end() || engine::length(harness::screenBox(sprite).centre() - opened->second) > 1;
  }

  void lookAt(const Sprite& sprite) {
    const auto box = pictures_.opaqueBox(sprite);
    if (!box) return;
    looked_.insert(sprite.picture());
    std::vector<Edge> crossed;
    for (const Edge edge : edges) {
      if (beyond(*box, edge) > overhang) crossed.push_back(edge);
    }
    // What runs off two edges that meet is tucked into a corner of the screen, as foliage that frames a view.
    if (crossed.size() != 1) return;
    const Edge edge = crossed.front();
    const float from =
        isAlong(edge) ? std::max(box->left, harness::screen.left) : std::max(box->bottom, harness::screen.bottom);
    const float to =
        isAlong(edge) ? std::min(box->right, harness::screen.right) : std::min(box->top, harness::screen.top);
    std::optional<float> first;
    float last = 0;
    int shows = 0;
    for (float along = from; along <= to; along += spacing) {
      const Vec2 point = onEdge(edge, along);
      if (!pictures_.isOpaqueAt(sprite, point)) continue;
      if (!first) first = along;
      last = along;
      if (topmostAt(point) == &sprite) ++shows;
    }
    const float breadth = isAlong(edge) ? box->right - box->left : box->top - box->bottom;
    const float depth = isAlong(edge) ? box->top - box->bottom : box->right - box->left;
    if (!first || shows < visibleCut || last - *first >= runsUnder * breadth ||
        beyond(*box, edge) >= standsBeyond * depth) {
      return;
    }
    // Each picture once at each edge, where it is first seen cut off.
    const std::string what = sprite.picture() + " by the " + nameOf(edge);
    if (std::ranges::find(cutOff_, what) != cutOff_.end()) return;
    cutOff_.push_back(what);
    fault(text("step %d: %s is cut off by the %s edge of the screen, %.0f units of it beyond, along %.0f units", step(),
               sprite.picture().c_str(), nameOf(edge), static_cast<double>(beyond(*box, edge)),
               static_cast<double>(last - *first)));
  }

  std::map<const Sprite*, Vec2> atOpening_;
  std::size_t seen_ = game_.events().size();
  std::set<int> written_;
  bool newStep_ = false;
  int looks_ = 0;
  std::set<std::string> looked_;
  std::vector<std::string> cutOff_;
};

/// Pictures that the screen's edge may cut, by room, with the edge. The gate's two top vine rings stand by the top edge
/// at the room's own points, and the ring is the one target ring that every room shares: its place is the room's and
/// its picture every room's, so a little of it stays beyond the edge there.
const std::map<int, std::vector<std::string>> stillCutOff{
    {1, {"Roundpck.png by the top"}},
};

class RoomEdges : public testing::TestWithParam<int> {};

TEST_P(RoomEdges, NothingBroughtToTheChildIsCutOffByTheScreensEdge) {
  EdgeSweep sweep(GetParam());
  sweep.playThrough();
  EXPECT_GT(sweep.stepsLookedAt(), 5);
  EXPECT_GT(sweep.picturesLookedAt(), 5);
  const auto pending = stillCutOff.find(GetParam());
  EXPECT_EQ(sweep.cutOff(), pending == stillCutOff.end() ? std::vector<std::string>{} : pending->second)
      << testing::PrintToString(sweep.faults());
}

INSTANTIATE_TEST_SUITE_P(Sweep, RoomEdges, testing::Range(1, 10));

}  // namespace
}  // namespace sweeps
