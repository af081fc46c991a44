// Carries every tool that a drag hint shows, taken where the hint starts, halfway along the hint and on across the
// screen, near each of its edges and corners and to the hint's end. At each of those places the screen must show the
// tool within a fingertip of the finger: a child holds a tool by the tool, not one that floats away from her hand. A
// tool that its job takes on the way is carried again in a second play, the other way round the screen.

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/sweeps/sweep.h"

namespace sweeps {
namespace {

using testing::IsEmpty;

constexpr float fingertip = 40;  // how far from the finger the tool may show and still be in her hand
constexpr float stride = 12;     // how far the finger carries the tool in a frame
constexpr float margin = 20;     // from the screen's edge, of the places near it
constexpr float stillRides = 0.5f;
constexpr int settling = 60;  // frames, for a tool let go to fly home
/// Around a ring held in its hollow, the ring is drawn in every one of so many directions from the finger.
constexpr int hollowDirections = 16;

struct Place {
  Vec2 point;
  std::string name;
};

/// Near each edge and corner of the screen, in turn round it.
std::vector<Place> nearTheEdges() {
  const Box& screen = harness::screen;
  const float left = screen.left + margin, right = screen.right - margin;
  const float bottom = screen.bottom + margin, top = screen.top - margin;
  const float middle = (left + right) / 2, halfway = (bottom + top) / 2;
  return {{{left, top}, "near the top left corner"},         {{middle, top}, "near the top edge"},
          {{right, top}, "near the top right corner"},       {{right, halfway}, "near the right edge"},
          {{right, bottom}, "near the bottom right corner"}, {{middle, bottom}, "near the bottom edge"},
          {{left, bottom}, "near the bottom left corner"},   {{left, halfway}, "near the left edge"}};
}

/// The places near the edges round the screen from one of them, the way that leads away from where the tool works, so
/// that it meets its work as late as it can.
std::vector<Place> roundTheEdges(const std::function<float(const Place&)>& firstBy, Vec2 work) {
  const std::vector<Place> round = nearTheEdges();
  const std::size_t count = round.size();
  const auto first = static_cast<std::size_t>(std::ranges::min_element(round, {}, firstBy) - round.begin());
  const auto fromWork = [&](std::size_t index) { return engine::length(round[index % count].point - work); };
  const bool clockwise = fromWork(first + 1) >= fromWork(first + count - 1);
  std::vector<Place> places;
  for (std::size_t turn = 0; turn < count; ++turn) {
    places.push_back(round[(clockwise ? first + turn : first + count - turn) % count]);
  }
  return places;
}

/// A tool that shows no nearer to the finger than so far: infinitely far where none of it shows on the screen.
struct Stray {
  std::string picture;
  float distance;
  Vec2 finger;
};

/// Where a tool showed farthest from the finger that carried it, for each step and picture.
struct Astray {
  float distance = 0;
  Vec2 finger;
  std::string place;
  int places = 0;        ///< at which it showed beyond a fingertip
  int offTheScreen = 0;  ///< of those, at which none of it showed
};

class HeldToolSweep : public DragHintSweep {
 public:
  explicit HeldToolSweep(int room) : DragHintSweep(room) {}

  /// Carries each tool halfway along its hint, round the screen from the place farthest from its work, and to the
  /// hint's end; then, in a second play, each tool that its job took on the way from its start straight to the nearest
  /// place not yet reached, on round and to the end.
  HeldToolSweep& carryEveryTool() {
    playThrough([this](const DragHint& hint) { carry(hint, routeFromHalfway(hint)); });
    HeldToolSweep again(room_);
    again.playThrough([&](const DragHint& hint) {
      const auto left = unfinished_.find(keyOf(hint.waiting, hint.path.front()));
      if (left != unfinished_.end()) again.carry(hint, routeFromTheStart(hint, left->second));
    });
    carried_ += again.carried_;
    looked_ += again.looked_;
    for (const auto& [key, astray] : again.astray_) merge(astray_[key], astray);
    for (const auto& [key, astray] : astray_) report(key.first, key.second, astray);
    return *this;
  }

  int toolsCarried() const { return carried_; }
  int placesLookedAt() const { return looked_; }

 private:
  static std::vector<Place> routeFromHalfway(const DragHint& hint) {
    const Vec2 end = hint.path.back();
    std::vector<Place> route{{hint.path[std::max<std::size_t>(2, hint.path.size() / 2)], "halfway along the hint"}};
    const auto farthestFromTheWork = [&](const Place& place) { return -engine::length(place.point - end); };
    for (const Place& place : roundTheEdges(farthestFromTheWork, end)) route.push_back(place);
    return route;
  }

  static std::vector<Place> routeFromTheStart(const DragHint& hint, const std::set<std::string>& reached) {
    const Vec2 start = hint.path.front();
    const Vec2 end = hint.path.back();
    std::vector<Place> route;
    const auto firstBy = [&](const Place& place) {
      return reached.contains(place.name) ? 1e9f : engine::length(place.point - start);
    };
    for (const Place& place : roundTheEdges(firstBy, end)) {
      if (!reached.contains(place.name)) route.push_back(place);
    }
    return route;
  }

  /// Takes what lies where the hint starts and, for as long as it rides with the finger, carries it from place to place
  /// of a route and on to the hint's end, looking at each; then lets go.
  void carry(const DragHint& hint, const std::vector<Place>& route) {
    if (step() != hint.waiting || game_.isPressed() || hint.path.size() < 3) return;
    const std::vector<Vec2>& path = hint.path;
    game_.down(path.front());
    // A tool may leap to the finger at its first move; from then on it rides with it.
    game_.move(path[1]);
    const auto before = placesOf(game_);
    game_.move(path[2]);
    std::vector<const Sprite*> riders;
    for (const Sprite* rider : ridersOf(game_, before, path[2] - path[1])) {
      if (!isUnseen(*rider)) riders.push_back(rider);
    }
    if (!riders.empty()) {
      ++carried_;
      std::set<std::string> reached;
      for (const Place& place : route) {
        if (!carryTo(place.point, riders)) break;
        note(hint.waiting, strayOf(riders), place.name);
        reached.insert(place.name);
      }
      if (reached.size() < route.size()) {
        unfinished_[keyOf(hint.waiting, path.front())] = reached;
      } else {
        carryToTheEnd(hint.waiting, path.back(), riders);
      }
    }
    game_.up();
    for (int frame = 0; frame < settling; ++frame) game_.frame();
  }

  /// Carries the tool on to the hint's end a stride at a time, and looks at it where it last rode with the finger:
  /// there, or where its job took it on the way.
  void carryToTheEnd(int waiting, Vec2 end, std::vector<const Sprite*>& riders) {
    const Vec2 from = game_.finger();
    const int strides = std::max(1, static_cast<int>(std::ceil(engine::length(end - from) / stride)));
    std::optional<std::optional<Stray>> last;
    int move = 1;
    for (; move <= strides; ++move) {
      if (!carryTo(from + (end - from) * (static_cast<float>(move) / static_cast<float>(strides)), riders)) break;
      last = strayOf(riders);
    }
    if (last)
      note(waiting, *last,
           move > strides ? "at the hint's end" : "on its way to the hint's end, where its job took it");
  }

  static void merge(Astray& into, const Astray& more) {
    if (more.distance > into.distance) {
      into.distance = more.distance;
      into.finger = more.finger;
      into.place = more.place;
    }
    into.places += more.places;
    into.offTheScreen += more.offTheScreen;
  }

  void report(int waiting, const std::string& picture, const Astray& astray) {
    const std::string shows =
        astray.places > astray.offTheScreen
            ? text("shows %.0f units from the finger at %s, %s", static_cast<double>(astray.distance),
                   at(astray.finger).c_str(), astray.place.c_str())
            : std::string("shows nowhere on the screen");
    fault(
        text("room %d, step %d: %s, carried, %s; beyond a fingertip at %d of the places it was carried to, and off "
             "the screen at %d",
             room_, waiting, picture.c_str(), shows.c_str(), astray.places, astray.offTheScreen));
  }

  /// Carries the tool to a place in strides; false once it no longer rides with the finger, as when the job has taken
  /// it or it runs on a track.
  bool carryTo(Vec2 point, std::vector<const Sprite*>& riders) {
    const Vec2 from = game_.finger();
    const auto before = placesOf(game_);
    const float way = engine::length(point - from);
    const int strides = std::max(1, static_cast<int>(std::ceil(way / stride)));
    for (int move = 1; move <= strides; ++move) {
      game_.move(from + (point - from) * (static_cast<float>(move) / static_cast<float>(strides)));
    }
    std::erase_if(riders, [&](const Sprite* rider) {
      const auto was = before.find(rider);
      return was == before.end() || !harness::isShown(*rider) ||
             engine::length(harness::screenBox(*rider).centre() - was->second - (point - from)) > stillRides;
    });
    return !riders.empty();
  }

  /// What of the tool shows nearest to the finger, where none of it shows within a fingertip of it; none where she
  /// holds it.
  std::optional<Stray> strayOf(const std::vector<const Sprite*>& riders) {
    const players::Sight sight(game_, pictures_);
    const Vec2 finger = game_.finger();
    std::optional<Stray> nearest;
    for (const Sprite* rider : riders) {
      const float distance = shownFrom(sight, *rider, finger);
      const bool shows = !std::isinf(distance);
      if (distance <= fingertip || (shows && isHeldInItsHollow(sight, *rider, finger))) return std::nullopt;
      if (!nearest || distance < nearest->distance) nearest = Stray{rider->picture(), distance, finger};
    }
    return nearest;
  }

  void note(int waiting, const std::optional<Stray>& stray, const std::string& place) {
    ++looked_;
    if (!stray) return;
    Astray& astray = astray_[{waiting, stray->picture}];
    ++astray.places;
    if (std::isinf(stray->distance)) {
      ++astray.offTheScreen;
    } else if (stray->distance > astray.distance) {
      astray.distance = stray->distance;
      astray.finger = stray->finger;
      astray.place = place;
    }
  }

  /// The distance from a point to the nearest pixel of a sprite that the screen shows, topmost and opaque; infinite
  /// where none of it shows.
  float shownFrom(const players::Sight& sight, const Sprite& sprite, Vec2 point) const {
    const auto drawn = sight.drawnPart(sprite);
    if (!drawn) return std::numeric_limits<float>::infinity();
    float nearest = std::numeric_limits<float>::infinity();
    for (float y = std::floor(drawn->bottom) + 0.5f; y < drawn->top; ++y) {
      for (float x = std::floor(drawn->left) + 0.5f; x < drawn->right; ++x) {
        const Vec2 pixel{x, y};
        const float distance = engine::length(pixel - point);
        if (distance < nearest && pictures_.isOpaqueAt(sprite, pixel) && sight.at(pixel) == &sprite) {
          nearest = distance;
        }
      }
    }
    return nearest;
  }

  /// Whether the finger holds a ring in its hollow: the ring is clear where the finger is, drawn all round it, on the
  /// screen or beyond its edge, and some of it shows.
  bool isHeldInItsHollow(const players::Sight& sight, const Sprite& sprite, Vec2 finger) const {
    const auto drawn = pictures_.opaqueBox(sprite);
    if (!drawn || !drawn->contains(finger) || pictures_.isOpaqueAt(sprite, finger) || !sight.drawnPart(sprite)) {
      return false;
    }
    const float farthest = std::max(drawn->size().width, drawn->size().height);
    for (int direction = 0; direction < hollowDirections; ++direction) {
      const float angle = static_cast<float>(direction) * 2 * std::numbers::pi_v<float> / hollowDirections;
      const Vec2 way{std::cos(angle), std::sin(angle)};
      bool isDrawn = false;
      for (float reach = 1; reach < farthest && !isDrawn; ++reach) {
        isDrawn = pictures_.isOpaqueAt(sprite, finger + way * reach);
      }
      if (!isDrawn) return false;
    }
    return true;
  }

  int carried_ = 0;
  int looked_ = 0;
  std::map<std::pair<int, std::string>, Astray> astray_;
  /// The hints whose tool its job took before the end of its route, with the places it reached.
  std::map<HintKey, std::set<std::string>> unfinished_;
};

class HeldTools : public testing::TestWithParam<int> {};

TEST_P(HeldTools, ShowAtTheFingerWhereverTheyAreCarried) {
  HeldToolSweep sweep(GetParam());
  const auto faults = sweep.carryEveryTool().faults();
  EXPECT_GT(sweep.toolsCarried(), 2);
  // Some are carried on past halfway, as far as a job lets them.
  EXPECT_GT(sweep.placesLookedAt(), sweep.toolsCarried());
  EXPECT_THAT(faults, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sweep, HeldTools, testing::Range(1, 10));

}  // namespace
}  // namespace sweeps
