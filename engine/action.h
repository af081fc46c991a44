#pragma once

#include <functional>
#include <memory>

#include "engine/seconds.h"

namespace engine {

class Node;

/// One run of an action on a node.
struct Performance {
  Node& node;
  bool stopped = false;
};

/// Something that a node can do over time. A value: it holds no progress, so it can be kept, shared and run often.
class Action {
 public:
  /// Brings the node to where it is so long after the start; the last call is given exactly the duration.
  using Play = std::function<void(Seconds elapsed)>;
  /// Reads what the action starts from.
  using Start = std::function<Play(Performance&)>;

  Action(Seconds duration, Start start);
  Action(const Action&);
  Action& operator=(const Action&);
  ~Action();

  Seconds duration() const { return duration_; }
  Play start(Performance& performance) const { return (*start_)(performance); }

 private:
  Seconds duration_;
  std::shared_ptr<const Start> start_;
};

}  // namespace engine
