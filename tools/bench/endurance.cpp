#include <utility>

#include "engine/drawing.h"
#include "tests/players/player.h"
#include "tools/bench/measures.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

/// The nodes and marks in a tree.
long clutterIn(const engine::Node& node) {
  long count = 1;
  if (const auto* drawing = dynamic_cast<const engine::Drawing*>(&node)) count += std::ssize(drawing->marks());
  if (const auto* clip = dynamic_cast<const engine::Clip*>(&node)) count += std::ssize(clip->stencil().marks());
  for (const auto& child : node.children()) count += clutterIn(*child);
  return count;
}

/// Lets the player work through a room, but takes over in the middle of its drags to rub on the spot.
class Dawdler {
 public:
  Dawdler(const harness::Game::Options& options, int room) : game_(options) { game_.open(std::to_string(room)); }

  /// Stops twice in a step at most: when the drag is well under way, and when it first leaves something behind.
  /// Returns false if the room ends first.
  bool playToNextDrag() {
    constexpr int underWay = 20;  // frames
    const bool found = players::playerFor(game_)->playUntil([this, held = 0, before = 0L]() mutable {
      held = game_.isPressed() ? held + 1 : 0;
      if (held == 0) return false;
      const long now = clutter();
      const bool grew = now > std::exchange(before, now) && held > 1;
      return (grew || held >= underWay) && tried_.emplace(step(), grew).second;
    });
    spot_ = game_.finger();
    return found;
  }

  void rubOnce() { game_.move(spot_ + engine::Vec2{(sway_ = -sway_), 0}); }

  /// Returns false if the job ends meanwhile.
  bool rubFor(
      engine::Seconds time, const std::function<void()>& afterMove = [] {}) {
    const int stepInHand = step();
    for (const auto end = game_.time() + time; game_.time() < end && step() == stepInHand; afterMove()) rubOnce();
    return step() == stepInHand;
  }

  int step() const { return game_.room()->step(); }
  long clutter() const { return clutterIn(*game_.room()); }

 private:
  harness::Game game_;
  std::set<std::pair<int, bool>> tried_;
  engine::Vec2 spot_;
  float sway_ = 4;
};

/// Rubs for half a minute in each of so many drags, and returns the number of the one that leaves the most behind.
std::optional<int> tryDrags(Dawdler& dawdler, int count) {
  std::optional<int> messiest;
  long most = 0;
  for (int drag = 0; drag < count && dawdler.playToNextDrag(); ++drag) {
    if (!dawdler.rubFor(20s)) continue;
    const long before = dawdler.clutter();
    if (!dawdler.rubFor(10s)) continue;
    if (const long added = dawdler.clutter() - before; !messiest || added > most) {
      messiest = drag;
      most = added;
    }
  }
  return messiest;
}

}  // namespace

std::optional<Endurance> measureEndurance(Rig& rig, const std::filesystem::path& assets, int room) {
  std::optional<Dawdler> dawdler(std::in_place, harness::Game::Options{.assets = assets}, room);
  const std::optional<int> messiest = tryDrags(*dawdler, std::numeric_limits<int>::max());
  if (!messiest) return std::nullopt;

  dawdler.emplace(harness::Game::Options{.assets = assets, .graphics = &rig}, room);
  tryDrags(*dawdler, *messiest);
  const auto skim = [&rig, moves = 0]() mutable {
    constexpr int movesToAFrame = 20;  // The marks made in between still reach their canvas.
    if (++moves % movesToAFrame == 0) rig.skimFrame();
  };
  // Painted in full, so that all that the rubbing has left behind is drawn again.
  const auto frame = [&] {
    dawdler->rubOnce();
    rig.repaintAll();
    rig.drawFrame();
  };
  if (!dawdler->playToNextDrag() || !dawdler->rubFor(10s, skim)) {
    throw std::runtime_error("a room does not play the same way twice");
  }

  frame();
  Yardstick gles(rig, Yardstick::Driver::Gles);
  Yardstick software(rig, Yardstick::Driver::Software);
  gles.copyFrame();
  software.copyFrame();
  const Peers peers{gles, software};
  const Race early = race(rig, frame, peers);
  const long before = dawdler->clutter();
  if (!dawdler->rubFor(10min - 10s, skim)) return std::nullopt;
  return Endurance{dawdler->step(), dawdler->clutter() - before, early, race(rig, frame, peers)};
}

}  // namespace bench
