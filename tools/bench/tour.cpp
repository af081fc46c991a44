/*
 * Plays all rooms in order, several rounds over, and records waits, logic times and memory. The
 * game calls back into Tourist for its frames; the callback times the step and the drawing and
 * leaves the results in shared fields, which visit clears and reads at set points of a room.
 * Memory is read between rounds, and its peak at the very end.
 */
#include <malloc.h>

#include <ctime>
#include <fstream>
#include <thread>

#include "app/globals.h"
#include "platform/sdl/sdl_speaker.h"
#include "tests/players/player.h"
#include "tools/bench/measures.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr std::ptrdiff_t stretch = 600;  // frames
constexpr int framesInRealTime = 24;
constexpr double bytesInMegabyte = 1e6;

/// Milliseconds.
struct Clocks {
  double wall = 0;
  double allThreads = 0;
  double ownThread = 0;

  static double read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
  }
  static Clocks now() { return {read(CLOCK_MONOTONIC), read(CLOCK_PROCESS_CPUTIME_ID), read(CLOCK_THREAD_CPUTIME_ID)}; }
  static Clocks since(const Clocks& start) {
    const Clocks end = now();
    return {end.wall - start.wall, end.allThreads - start.allThreads, end.ownThread - start.ownThread};
  }
};

double megabytesOf(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel counts in units of 1024 bytes, so 100000 becomes 102.4 MB. The colon keeps a
    // longer field name with the same beginning from matching.
    if (line.starts_with(field + ':')) return std::stod(line.substr(field.size() + 1)) * 1024 / bytesInMegabyte;
  }
  throw std::runtime_error("the system does not tell " + field);
}

double heapMegabytes() {
  const auto heap = mallinfo2();
  // Blocks in use in the heap plus those mapped on their own, without the freed memory that the
  // allocator keeps.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / bytesInMegabyte;
}

void noteLogic(const std::vector<double>& steps, RoomTimes& times) {
  if (std::ssize(steps) < stretch) throw std::runtime_error("a room was over too soon to be measured");
  double busiest = 0;
  // Whole stretches side by side: of 1500 steps, two are compared, and the last 300 count only in
  // the figure for the whole room.
  for (auto from = steps.begin(); steps.end() - from >= stretch; from += stretch) {
    busiest = std::max(busiest, quantile({from, from + stretch}, 0.99));
  }
  times.logicAtStart.push_back(quantile({steps.begin(), steps.begin() + stretch}, 0.99));
  times.logicAtBusiest.push_back(busiest);
  times.logicThroughout.push_back(quantile(steps, 0.99));
}

/// After a room's first moments it plays far faster than a child, so whatever is decoded ahead has less of a lead here
/// than in the real game.
class Tourist {
 public:
  Tourist(Rig& rig, const std::filesystem::path& assets)
      : rig_(rig),
        speaker_(assets, failOnMissing),
        game_({.assets = assets, .graphics = &rig, .speaker = &speaker_, .playFrame = [this] { playFrame(); }}) {}

  /// Also empties the game's record of events, which would pass for a leak.
  void beginRound() {
    game_.open("loading");
    app::level_count = 1;
  }

  void visit(int room, RoomTimes& times) {
    // The limit is in game time. The loop ends right after the frame that brings the room up, so
    // last_ still holds that frame's times when they are recorded below.
    for (const auto deadline = game_.time() + 1min; game_.sceneName() != std::to_string(room); game_.frame()) {
      if (game_.time() > deadline) throw std::runtime_error("room " + std::to_string(room) + " does not open");
    }
    times.opening.processor.push_back(last_.allThreads);
    times.opening.wall.push_back(last_.wall);

    // Cleared only now, so that opening the room counts neither as logic nor as a stall.
    steps_.clear();
    longest_ = {};
    for (int frame = 0; frame < framesInRealTime; ++frame) {
      game_.frame();
      std::this_thread::sleep_for(engine::director().frameInterval());
    }
    players::playerFor(game_)->finish();
    noteLogic(steps_, times);
    times.stall.processor.push_back(longest_.ownThread);
    times.stall.wall.push_back(longest_.wall);

    game_.down(harness::screenBox(game_.room()->nextButton()).centre());
    game_.up();
    game_.wait(2s);
  }

 private:
  void playFrame() {
    // A changed count after the step means that a scene has come or gone, and that frame is drawn
    // in full, so that the time to open a room includes its whole first picture.
    const int scenes = engine::director().sceneCount();
    const Clocks start = Clocks::now();
    engine::director().step();
    steps_.push_back(Clocks::read(CLOCK_THREAD_CPUTIME_ID) - start.ownThread);
    engine::director().sceneCount() == scenes ? rig_.skimFrame() : rig_.drawFrame();
    last_ = Clocks::since(start);
    // The two maxima are kept apart and may come from different frames.
    longest_.ownThread = std::max(longest_.ownThread, last_.ownThread);
    longest_.wall = std::max(longest_.wall, last_.wall);
    // The driver's own memory grows with what it is given to draw.
    if (steps_.size() % stretch == 0) rig_.drawFrame();
  }

  Rig& rig_;
  // Declared before the game, which is given its address, so that it is destroyed after it.
  platform::SdlSpeaker speaker_;
  harness::Game game_;
  std::vector<double> steps_;
  Clocks last_;
  Clocks longest_;
};

}  // namespace

Tour tourRing(Rig& rig, const std::filesystem::path& assets, int rooms, int rounds) {
  Tour tour;
  Tourist tourist(rig, assets);
  for (int round = 0; round < rounds; ++round) {
    tourist.beginRound();
    // The first round creates the room's entry, and later rounds add their values to it.
    for (int room = 1; room <= rooms; ++room) tourist.visit(room, tour.rooms[room]);
    tour.megabytesAfterRound.push_back(megabytesOf("VmRSS"));
    tour.heapMegabytesAfterRound.push_back(heapMegabytes());
  }
  tour.peakMegabytes = megabytesOf("VmHWM");
  return tour;
}

}  // namespace bench
