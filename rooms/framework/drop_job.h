#pragma once

#include "rooms/framework/tool.h"

namespace rooms {

/// Several marked targets that a tool takes one at a time, in any order. A drag hint that led the tool to a target now
/// taken leads it to one still left when it shows again.
class DropJob {
 public:
  /// `hit` gets the target's index, after its marker has gone. `done` runs once, on the move or release after the last.
  DropJob(Tool& tool, Nodes markers, std::function<void(std::size_t)> hit, Callback done);
  DropJob(const DropJob&) = delete;
  DropJob& operator=(const DropJob&) = delete;

  /// Lets the child pick the tool up again after a delay, unless no target is left to take it to.
  void resumeAfter(Seconds delay);
  bool allHit() const;

 private:
  void tryTargets();
  void leadHintOn(std::size_t taken) const;

  Tool& tool_;
  Nodes markers_;
  std::function<void(std::size_t)> hit_;
  Callback done_;
  std::vector<bool> taken_;
};

}  // namespace rooms
