#pragma once

#include <functional>
#include <limits>
#include <list>
#include <optional>

#include "engine/seconds.h"

namespace engine {

using Callback = std::function<void()>;

/// When a callback runs. A plain delay means once; `every(2s).repeats(1).firstAfter(0.5s)` means at 0.5 s and 2.5 s.
struct Timing {
  Seconds first;
  Seconds interval{0};
  int further = 0;

  template <class Count, class Unit>
  constexpr Timing(std::chrono::duration<Count, Unit> delay) : first(delay) {}  // NOLINT(google-explicit-constructor)

  /// The runs after the first.
  constexpr Timing repeats(int count) const {
    Timing timing = *this;
    timing.further = count;
    return timing;
  }
  constexpr Timing firstAfter(Seconds delay) const {
    Timing timing = *this;
    timing.first = delay;
    return timing;
  }
};

constexpr Timing every(Seconds interval) {
  Timing timing = interval;
  timing.interval = interval;
  return timing.repeats(std::numeric_limits<int>::max());
}

/// Runs callbacks later. Each has an identity: scheduling one that is pending re-arms it.
class Scheduler {
 public:
  void schedule(const void* identity, Timing timing, Callback callback);
  void cancel(const void* identity);
  /// How long a pending callback still waits for its next run, or nothing if it is not pending.
  std::optional<Seconds> dueIn(const void* identity) const;
  void pass(Seconds step) { now_ += step; }
  void runDue();

 private:
  struct Timer {
    const void* identity;
    Callback callback;
    Timing timing;
    Seconds due;
    bool pending = true;
  };

  Timer* nextDue();

  std::list<Timer> timers_;
  Seconds now_{0};
};

}  // namespace engine
