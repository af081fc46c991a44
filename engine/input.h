#pragma once

#include <deque>
#include <vector>

#include "engine/node.h"

namespace engine {

/// Collects what the host reports of one finger and the keys, in design units, and hands it out step by step.
class Input {
 public:
  void touchDown(Vec2 point) { events_.push_back({Kind::Down, point}); }
  void touchMove(Vec2 point);
  void touchUp() { events_.push_back({Kind::Up, {}}); }
  void touchCancel() { events_.push_back({Kind::Cancel, {}}); }
  void keyReleased() { events_.push_back({Kind::Key, {}}); }

  /// Ends the current touch for its listeners at once; they hear no more of that finger.
  void takeTouchAway();
  /// Whether anything waits to be delivered at a step.
  bool hasEvents() const { return !events_.empty(); }

 private:
  friend class Director;

  enum class Kind { Down, Move, Up, Cancel, Key };
  struct Event {
    Kind kind;
    Vec2 point;
  };

  bool nextIsMove() const { return events_.front().kind == Kind::Move; }
  /// With no scene to listen, the event only keeps track of the finger.
  void deliverNext(Node* scene);
  void forgetListeners() { claimers_.clear(); }

  void begin(Node* scene, Vec2 point);
  void move(Vec2 point);
  void end(bool cancelled);

  std::deque<Event> events_;
  std::vector<Node*> claimers_;
  Touch touch_;
  bool pressed_ = false;
};

}  // namespace engine
