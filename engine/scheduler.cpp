/*
 * Keeps timers in a list and runs those that are due, earliest first, against a clock that moves
 * only when time is passed in.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::schedule(const void* identity, Timing timing, Callback callback) {
  cancel(identity);
  timers_.push_back({identity, std::move(callback), timing, now_ + timing.first});
}

// Only marks the timer, because a callback may cancel itself while its timer is still in use; the
// sweep after the run removes it.
void Scheduler::cancel(const void* identity) {
  for (Timer& timer : timers_) {
    if (timer.identity == identity) timer.pending = false;
  }
}

std::optional<Seconds> Scheduler::dueIn(const void* identity) const {
  for (const Timer& timer : timers_) {
    if (timer.pending && timer.identity == identity) return std::max(timer.due - now_, Seconds(0));
  }
  return std::nullopt;
}

Scheduler::Timer* Scheduler::nextDue() {
  Timer* earliest = nullptr;
  for (Timer& timer : timers_) {
    if (!timer.pending || !reached(now_, timer.due)) continue;
    if (earliest == nullptr || !reached(timer.due, earliest->due)) earliest = &timer;
  }
  return earliest;
}

void Scheduler::runDue() {
  while (Timer* timer = nextDue()) {
    // Settled before the callback runs, so that a cancel from inside it is not overwritten.
    timer->pending = timer->timing.further-- > 0;
    // Counts from the due time, not from now, so a late run catches up: every 2 s, a step of 5 s
    // runs it twice.
    timer->due += timer->timing.interval;
    timer->callback();
  }
  timers_.remove_if([](const Timer& timer) { return !timer.pending; });
}

}  // namespace engine
