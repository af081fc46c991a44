#pragma once

#include <span>

#include "rooms/framework/any_step.h"
#include "rooms/framework/burst.h"
#include "rooms/framework/hint.h"
#include "rooms/framework/room.h"
#include "rooms/framework/staging.h"

namespace rooms {

/// The sounds of the tools that follow a celebration.
struct ToolSounds {
  std::optional<Seconds> backAfter{};
  std::optional<Seconds> comeAfter{};
};

constexpr ToolSounds toolLeaves{.backAfter = 1s};
constexpr ToolSounds toolComes{.comeAfter = 1s};
constexpr ToolSounds toolChanges{.backAfter = 1s, .comeAfter = 2s};

/// What `Etc_Method` does if it finds the room at this step.
struct StepCelebration {
  AnyStep step;
  Burst burst;
  ToolSounds tools{};
};

class StepRoom;

/// A link in a room's chain. Its constructor adds its tools and tells the room which touches it wants.
class Job {
 public:
  Job() = default;
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;
  virtual ~Job() = default;

  /// Starts the job's entrance after a delay: its tools, its markers, its hint and at last its waiting step.
  virtual void arrive(Seconds delay) = 0;

 protected:
  /// Calls the next job in.
  void handOver(Seconds delay) { next_->arrive(delay); }

 private:
  friend class StepRoom;

  Job* next_ = nullptr;
};

/// A job with its room and that room's scenery at hand.
template <class Scenery>
class JobIn : public Job {
 protected:
  explicit JobIn(Scenery& scenery) : room(scenery.room), scenery(scenery) {}

  StepRoom& room;
  Scenery& scenery;
};

/// A room whose jobs are ordered by a step counter: all but the hall and the piano room.
class StepRoom : public Room {
 public:
  bool isAt(AnyStep step) const { return this->step() == step.value; }
  void setStep(AnyStep step) { writeStep(step.value); }
  void stepAfter(Seconds delay, AnyStep step);

  Hint& hint() { return hint_; }
  /// Shows the hint after a delay and, a tenth of a second later, lets the child go on at the waiting step.
  void awaitDrag(Seconds delay, AnyStep waiting, Vec2 from, Vec2 to);
  void awaitTap(Seconds delay, AnyStep waiting, Vec2 at);

  // Each event goes through its handlers in the order in which they were given, and later ones see what earlier ones
  // did.
  void onPress(std::function<void(Vec2)> handler);
  /// A press on `target` at the waiting step: the step moves on by one and the hint goes before `tapped` runs.
  void onTap(AnyStep waiting, const Node& target, Callback tapped);
  void onDrag(std::function<void(const Touch&)> handler);
  /// A completion test, run on every move whatever the step. A release runs it too, in case no further move comes.
  void onProgress(Callback test);
  void onRelease(Callback handler);
  /// Keeps the current event from the handlers still to come.
  void endEvent() { eventEnded_ = true; }

  /// Returns the emitter of the burst's first file.
  Emitter& burst(const Burst& burst, Vec2 origin = {});
  using Room::schedule;
  using Room::unschedule;
  void schedule(const Burst& burst, Timing timing);
  /// The burst shows wherever the node is when its time comes.
  void schedule(const Burst& burst, Timing timing, const Node& origin);
  void schedule(Burst&&, Timing) = delete;
  void schedule(Burst&&, Timing, const Node&) = delete;
  void unschedule(const Burst& burst) { scheduler().cancel(&burst); }

  /// A random word of praise.
  const Callback rendomsound;
  /// The celebration that belongs to the step at which it runs, if there is one.
  const Callback Etc_Method;
  /// The celebration of the whole room.
  const Callback View_End_Method;

  /// Also starts the next button's pulse.
  Sprite& addButtons(const Buttons& buttons = {});
  /// It pulses out of sight, and nothing brings it in.
  Sprite& addMoreButton(Vec2 at = {7211, 95500.5});
  /// Celebrates the whole room, while the next button slides in.
  void endAfter(Seconds delay, Vec2 buttonsWay = toTheRight);

 protected:
  StepRoom(int number, std::span<const StepCelebration> celebrations);

  /// Ends the set-up: makes the jobs in their order, and lets the first one arrive.
  template <class Makers, class Scenery>
  void begin(const Makers& jobs, Scenery& scenery) {
    for (const auto make : jobs) lineUp(make(scenery));
    callFirstJob();
  }
  virtual void celebrateStep();

 private:
  struct MoveHandler {
    std::function<void(const Touch&)> handle;
    bool alsoOnRelease;
  };

  void lineUp(std::unique_ptr<Job> job);
  void callFirstJob();
  void press(Vec2 point) final;
  void drag(const Touch& touch) final;
  void release(Vec2 point) final;

  std::span<const StepCelebration> celebrations_;
  Hint hint_{*this};
  std::vector<std::unique_ptr<Job>> jobs_;
  std::vector<std::function<void(Vec2)>> pressHandlers_;
  std::vector<MoveHandler> moveHandlers_;
  std::vector<Callback> releaseHandlers_;
  bool eventEnded_ = false;
};

}  // namespace rooms
