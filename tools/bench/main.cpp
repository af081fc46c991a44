// Measures the game's speed and memory, and prints them against their targets. It fails only if it cannot measure.

#include <cstdio>
#include <iostream>

#include "app/rooms.h"
#include "tools/bench/measures.h"
#include "tools/harness/game.h"

namespace bench {
namespace {

// Medians over the rounds are the middle one of five values, and the heap's growth spans four
// rounds, from the end of the first to the end of the last.
constexpr int rounds = 5;

constexpr double mostDrawingRatio = 1;
constexpr double mostPlayedRatio = 0.7;
/// A frame painted in full is no dearer than before, give or take the machine's noise.
constexpr double mostInFullRatio = 1.05;
constexpr double mostLogic = 0.25;  // milliseconds
constexpr double mostOpening = 200;
// About 33.3, which the heading rounds to 33. Figures are judged against the unrounded value, so
// 33.2 passes and 33.4 does not.
constexpr double mostStall = 2 * 1000.0 / 60;
constexpr double mostSlowing = 1.1;
constexpr double mostMegabytes = 200;
/// What the caches happen to hold at the end of a round varies by about this many megabytes.
constexpr double mostGrowth = 1;

// Tries the numbers from 1 upward and stops at the first that gives no room, so the rooms have to
// be numbered without a gap: if 1 to 3 exist and 4 does not, the count is 3, whatever follows.
int countRooms(const std::filesystem::path& assets) {
  const harness::Game game({.assets = assets});
  int count = 0;
  while (app::createRoom(count + 1)) ++count;
  return count;
}

// Prints a table or two for each kind of measurement and keeps one tally of judged figures over
// all of them, so a single report has to serve the whole run, and the verdict has to be printed
// last.
class Report {
 public:
  void printTour(const Tour& tour) {
    printMemory(tour);
    printLogic(tour);
    printWaits(tour, "Opening a room, to its first frame, in ms; by the median wall clock", &RoomTimes::opening,
               mostOpening, [](const Waits& waits) { return median(waits.wall); });
    // Among thousands of frames, the longest by the wall clock is the one in which the machine was busy elsewhere.
    printWaits(tour, "The longest stall in play, in ms; by the worst processor time", &RoomTimes::stall, mostStall,
               [](const Waits& waits) { return quantile(waits.processor, 1); });
  }

  void printDrawing(Rig& rig, const std::filesystem::path& assets, int rooms) {
    std::printf(
        "\nDrawing a frame after the one before it, in ms of processor time, against SDL's renderers drawing it "
        "in full:\nits OpenGL ES 2 one (at most %.1f) and its software one; the last ratio is against the "
        "better\n",
        mostDrawingRatio);
    std::printf("  room  moment   sprites   game  GLES2  ratio  software  ratio  by wall clock  noise  alike\n");
    for (int room = 1; room <= rooms; ++room) {
      const Drawings drawings = measureDrawing(rig, assets, room);
      printDrawn(room, "start", drawings.atStart);
      printDrawn(room, "busiest", drawings.atBusiest);
    }
  }

  void printPlay(Rig& rig, const std::filesystem::path& assets, int rooms) {
    std::printf(
        "\nA frame of a room played from start to end, in ms of processor time: median and 95th percentile. Ours on a"
        "\nwindow that keeps its frames; on a swapped one whose pixels come back two frames old, and on one that says"
        "\nnothing of them, which is painted through a kept picture; and painted in full as before; against SDL's"
        "\nrenderers drawing in full. Every %ldth frame is also painted in full, on each window, and by the peers."
        "\nThe ratios are of the medians: against the better peer (at most %.1f for a window that keeps its frames),"
        "\nand of a frame painted in full on a swapped window against the same frame painted in full as before, beside"
        "\nit in the same play (at most %.2f)\n",
        framesToAPeerFrame, mostPlayedRatio, mostInFullRatio);
    std::printf(
        "  room  frames     ours      swapped  in full on it  kept picture  in full on it  in full      GLES2"
        "     software   ratio  swapped  kept  in full on swapped\n");
    for (int room = 1; room <= rooms; ++room) {
      const Played played = measurePlay(rig, assets, room);
      // The cheaper peer is the measure for all three ratios against the peers in this row. With
      // medians of 2 ms and 5 ms, a game at 1.2 ms gets 1.2 / 2 = 0.6, which is within the target
      // of 0.7.
      const double best = std::min(median(played.gles), median(played.software));
      const double ratio = median(played.game) / best;
      // Both lists are sampled at the same frames, so their medians can be set against each other.
      // Dividing by a median over another choice of frames would mix in the difference between
      // moments of play.
      const double inFullRatio = median(played.swappedInFull) / median(played.inFullBesideSwapped);
      const auto both = [](const std::vector<double>& times) {
        std::printf("  %4.1f %5.1f", median(times), quantile(times, 0.95));
      };
      std::printf("  %4d  %6zu", room, played.game.size());
      both(played.game);
      both(played.swapped);
      std::printf("   ");
      both(played.swappedInFull);
      std::printf("   ");
      both(played.kept);
      std::printf("   ");
      both(played.keptInFull);
      for (const auto* times : {&played.inFull, &played.gles, &played.software}) both(*times);
      std::printf("  %5.2f  %7.2f  %4.2f", ratio, median(played.swapped) / best, median(played.kept) / best);
      std::printf("%s  %18.2f%s\n", judge(ratio, mostPlayedRatio), inFullRatio, judge(inFullRatio, mostInFullRatio));
    }
  }

  void printEndurance(Rig& rig, const std::filesystem::path& assets, int rooms) {
    std::printf("\nA whole frame while rubbing on and on, in ms of processor time (ratio at most %.1f)\n", mostSlowing);
    std::printf("  room  step  left behind   10 s  10 min  ratio, less the machine's drift  noise\n");
    for (int room = 1; room <= rooms; ++room) {
      const std::optional<Endurance> found = measureEndurance(rig, assets, room);
      if (!found) {
        // Such a room is not judged, so it counts neither for nor against the game in the verdict.
        std::printf("  %4d  no job lasts that long\n", room);
        continue;
      }
      // Bound by position, in the order in which Endurance declares its fields: the race after ten
      // seconds comes before the one after ten minutes.
      const auto& [step, leftBehind, early, late] = *found;
      // Against the renderer that goes through the same driver, which the machine's moods slow alike.
      const auto againstGles = [](const Race& race) { return race.game.processor / race.gles.processor; };
      // Dividing each race by its own GLES time cancels what slows both alike. If the game goes
      // from 2 to 3 ms while GLES goes from 4 to 5, the ratios are 0.5 and 0.6, so the slowing is
      // 1.2 rather than 1.5, still above the limit of 1.1.
      const double slowing = againstGles(late) / againstGles(early);
      std::printf("  %4d  %4d  %11ld  %5.2f  %6.2f  %31.2f  %4.0f%%%s\n", room, step, leftBehind, early.game.processor,
                  late.game.processor, slowing, std::max(noiseOf(early), noiseOf(late)), judge(slowing, mostSlowing));
    }
  }

  void printVerdict() const { std::printf("\n%d of %d figures meet their targets.\n", met_, judged_); }

 private:
  // Counts the figure as well as judging it, so it has to be called exactly once for each figure
  // with a target. A figure equal to its limit meets it. The result is a suffix for the end of the
  // row, empty when the target is met.
  const char* judge(double figure, double most) {
    ++judged_;
    if (figure > most) return "  MISSED";
    ++met_;
    return "";
  }

  static double noiseOf(const Race& race) {
    return 100 * std::max({race.game.noise, race.gles.noise, race.software.noise});
  }

  static void printRounds(const char* what, const std::vector<double>& megabytes) {
    std::printf("  %s after each round:", what);
    for (const double value : megabytes) std::printf(" %.1f", value);
    std::printf("\n");
  }

  void printMemory(const Tour& tour) {
    std::printf("\nMemory in MB, over %d rounds of the ring\n", rounds);
    std::printf("  peak %.0f (at most %.0f)%s\n", tour.peakMegabytes, mostMegabytes,
                judge(tour.peakMegabytes, mostMegabytes));
    printRounds("resident", tour.megabytesAfterRound);
    printRounds("heap in use", tour.heapMegabytesAfterRound);
    // Taken from the end of the first round, so that what is loaded once and then kept does not
    // count as growth. Going from 80.0 to 80.6 MB gives 0.6, which is within the limit; a heap
    // that shrinks gives a negative figure and passes too.
    const double growth = tour.heapMegabytesAfterRound.back() - tour.heapMegabytesAfterRound.front();
    std::printf("  the heap grew by %.1f (none, within %.0f)%s\n", growth, mostGrowth, judge(growth, mostGrowth));
  }

  void printLogic(const Tour& tour) {
    std::printf("\nLogic of a frame: 99th percentile in ms of processor time, median round (at most %.2f)\n",
                mostLogic);
    std::printf("  room  first 10 s  busiest 10 s  throughout\n");
    for (const auto& [room, times] : tour.rooms) {
      const double busiest = median(times.logicAtBusiest);
      std::printf("  %4d  %10.3f  %12.3f  %10.3f%s\n", room, median(times.logicAtStart), busiest,
                  median(times.logicThroughout), judge(busiest, mostLogic));
    }
  }

  void printWaits(const Tour& tour, const char* title, Waits RoomTimes::*which, double most,
                  double (*figure)(const Waits&)) {
    std::printf("\n%s at most %.0f\n", title, most);
    std::printf("  room  processor: median  worst   wall clock: best  median  worst\n");
    for (const auto& [room, times] : tour.rooms) {
      const auto& [processor, wall] = times.*which;
      std::printf("  %4d  %17.0f  %5.0f  %17.0f  %6.0f  %5.0f%s\n", room, median(processor), quantile(processor, 1),
                  quantile(wall, 0), median(wall), quantile(wall, 1), judge(figure(times.*which), most));
    }
  }

  void printDrawn(int room, const char* moment, const Drawn& drawn) {
    const auto& [game, gles, software] = drawn.race;
    const double againstGles = game.processor / gles.processor;
    // The peer that is faster by the wall clock need not be the one that takes less processor
    // time, so it is chosen separately here. The judged ratio is against GLES in either case.
    const double fastest = std::min(gles.wall, software.wall);
    std::printf("  %4d  %-7s  %7zu  %5.2f  %5.2f  %5.2f  %8.2f  %5.2f  %13.2f  %4.0f%%  %3.0f%% %3.0f%%%s\n", room,
                moment, drawn.stamps, game.processor, gles.processor, againstGles, software.processor,
                drawn.race.ratio(), game.wall / fastest, noiseOf(drawn.race), 100 * drawn.glesLikeness,
                100 * drawn.softwareLikeness, judge(againstGles, mostDrawingRatio));
  }

  int judged_ = 0;
  int met_ = 0;
};

void run(const std::filesystem::path& assets, const std::string& only) {
  // Checked before the rig is built, so that a misspelt name fails at once. The empty string,
  // which main passes when there is no argument, selects all the tables.
  if (!std::set<std::string>{"", "ring", "drawing", "play", "endurance"}.contains(only)) {
    throw std::invalid_argument("usage: bench [ring | drawing | play | endurance]");
  }
  const int rooms = countRooms(assets);
  Rig rig(assets);
  std::printf("%d rooms, drawn by %s\n", rooms, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

  Report report;
  if (only.empty() || only == "ring") report.printTour(tourRing(rig, assets, rooms, rounds));
  if (only.empty() || only == "drawing") report.printDrawing(rig, assets, rooms);
  if (only.empty() || only == "play") report.printPlay(rig, assets, rooms);
  if (only.empty() || only == "endurance") report.printEndurance(rig, assets, rooms);
  report.printVerdict();
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  // Both are set before anything starts OpenGL or SDL's audio. Mesa then draws on the processor,
  // so that processor time includes the work of drawing. The 0 keeps a value that the caller has
  // already set, while the 1 below replaces it.
  SDL_setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Line by line even into a pipe or a file, so that finished rows show during a long run. It has
  // to come before the first output.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::clog.rdbuf(nullptr);  // the game's log
  try {
    // The assets are looked for beside the program itself, wherever it is started from. This
    // stands inside the try, so that a failure to read the link is reported like any other.
    bench::run(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets", argc > 1 ? argv[1] : "");
  } catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
  }
}
