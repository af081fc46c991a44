/*
 * Times work by the processor clock, and races the game against its two peers with Google
 * Benchmark. A race registers three benchmarks under fixed names, runs them in shuffled turns and
 * collects one sample a turn in a reporter, which then boils them down to medians by those names.
 */
#include "tools/bench/timing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace bench {
namespace {

double processorTime() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

constexpr int turns = 15;
constexpr int framesInTurn = 2;

class Timekeeper : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& /*context*/) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Repetitions also yield summary runs such as the mean, which would pass for samples.
      if (run.run_type != Run::RT_Iteration) continue;
      processor_[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
      wall_[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
    }
  }

  Pace paceOf(const std::string& name) const {
    const std::vector<double>& times = processor_.at(name);
    return {median(times), median(wall_.at(name)), (quantile(times, 0.75) - quantile(times, 0.25)) / median(times)};
  }

 private:
  std::map<std::string, std::vector<double>> processor_;
  std::map<std::string, std::vector<double>> wall_;
};

void shuffleTurns() {
  std::string program = "bench";
  std::string flag = "--benchmark_enable_random_interleaving=true";
  std::array arguments{program.data(), flag.data()};
  int count = arguments.size();
  benchmark::Initialize(&count, arguments.data());
}

void enter(const char* name, const std::function<void()>& warmUp, const std::function<void()>& frame) {
  // Captured by value, because the turn runs only after enter has returned. The warm-up comes
  // before KeepRunning starts the clock, so taking over the OpenGL context is not timed.
  const auto turn = [warmUp, frame](benchmark::State& state) {
    warmUp();
    while (state.KeepRunning()) frame();
  };
  benchmark::RegisterBenchmark(name, turn)
      ->Repetitions(turns)
      ->Iterations(framesInTurn)
      ->MeasureProcessCPUTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

double timed(const std::function<void()>& work) {
  const double start = processorTime();
  work();
  return processorTime() - start;
}

double quantile(std::vector<double> samples, double share) {
  if (samples.empty()) throw std::runtime_error("nothing was measured");
  // The nearest sample, with no blending of neighbours: for 15 samples the median is at index 7,
  // and the quartiles, at 3.5 and 10.5, round up to 4 and 11.
  const auto place = samples.begin() + std::lround(share * static_cast<double>(samples.size() - 1));
  std::ranges::nth_element(samples, place);
  return *place;
}

Race race(const Rig& rig, const std::function<void()>& frame, const Peers& peers) {
  const auto resumeGame = [&] {
    rig.makeCurrent();
    frame();
  };
  const auto glesFrame = [&] { peers.gles.drawFrame(); };
  const auto softwareFrame = [&] { peers.software.drawFrame(); };
  shuffleTurns();
  enter("game", resumeGame, frame);
  enter("gles", glesFrame, glesFrame);
  enter("software", softwareFrame, softwareFrame);
  Timekeeper timekeeper;
  benchmark::RunSpecifiedBenchmarks(&timekeeper);
  // Otherwise the next race would run these again, with references to locals that are gone.
  benchmark::ClearRegisteredBenchmarks();
  // The last turn may have been a peer's, which leaves its own context current.
  rig.makeCurrent();
  return {timekeeper.paceOf("game"), timekeeper.paceOf("gles"), timekeeper.paceOf("software")};
}

}  // namespace bench
