#pragma once

#include "engine/node.h"
#include "engine/scheduler.h"

namespace engine {

/// A screen-sized sheet of nodes, placed by its lower left corner and scaled about its anchor.
class Layer : public Node {
 public:
  Layer();

  /// Runs a callback once after a delay, whatever else is pending.
  void after(Seconds delay, Callback callback) { run(wait(delay), call(std::move(callback))); }

  /// A scheduled callback is known by its address, so it is a member of whoever schedules it.
  void schedule(const Callback& callback, Timing timing) { scheduler_.schedule(&callback, timing, callback); }
  void schedule(Callback&&, Timing) = delete;
  void unschedule(const Callback& callback) { scheduler_.cancel(&callback); }
  std::optional<Seconds> dueIn(const Callback& callback) const { return scheduler_.dueIn(&callback); }

 protected:
  Scheduler& scheduler() { return scheduler_; }

 private:
  // The clock moves first, so that a timer set by an action does not count the step in which it was set.
  void beginStep(Seconds step) override { scheduler_.pass(step); }
  void update(Seconds /*step*/) override { scheduler_.runDue(); }

  Scheduler scheduler_;
};

/// The root of what is on screen.
class Scene : public Node {
 public:
  /// The layer that fills this scene, if it is of that kind.
  template <std::derived_from<Layer> Kind>
  Kind* layer() const {
    return children().empty() ? nullptr : dynamic_cast<Kind*>(children().front().get());
  }
};

template <std::derived_from<Layer> Kind>
std::unique_ptr<Scene> sceneOf() {
  auto scene = std::make_unique<Scene>();
  scene->add<Kind>();
  return scene;
}

}  // namespace engine
