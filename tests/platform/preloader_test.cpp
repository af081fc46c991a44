/*
 * Queues slow, counted jobs on a preloader of three threads while the test's own thread asks for
 * the same results, then destroys a second preloader early.
 */
#include "platform/sdl/preloader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>

namespace platform {
namespace {

using namespace std::chrono_literals;

// Its threads share the queue, each result is worked out once by whoever asks first, and it stops with work still
// queued.
TEST(Preloader, SharesTheWorkAmongItsThreadsAndDoesEachOnce) {
  constexpr int jobs = 60;
  std::atomic<int> worked = 0;
  std::mutex mutex;
  std::set<std::thread::id> workers;
  const auto job = [&](int number) {
    // `number` is copied because the work runs after this call has returned; what is taken by
    // reference outlives both preloaders.
    return std::make_shared<Lazy<int>>([&, number] {
      ++worked;
      {
        const std::scoped_lock lock(mutex);
        workers.insert(std::this_thread::get_id());
      }
      std::this_thread::sleep_for(1ms);
      return number * number;
    });
  };
  std::vector<std::shared_ptr<Lazy<int>>> results;
  {
    Preloader preloader(3);
    for (int number = 0; number < jobs; ++number) preloader.add(results.emplace_back(job(number)));
    for (int number = 0; number < jobs; ++number) EXPECT_EQ(results[number]->get(), number * number);
  }
  EXPECT_EQ(worked, jobs);
  // This thread works out a result itself when it asks first, so it must not count as one of the
  // preloader's.
  workers.erase(std::this_thread::get_id());
  EXPECT_GE(workers.size(), 2U);

  worked = 0;
  results.clear();
  {
    Preloader preloader(3);
    for (int number = 0; number < jobs; ++number) preloader.add(results.emplace_back(job(number)));
  }
  // Sixty jobs of 1 ms or more need at least 20 ms on three threads, and here nobody waits for
  // them.
  EXPECT_LT(worked, jobs);
}

}  // namespace
}  // namespace platform
