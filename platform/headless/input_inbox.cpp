#include "platform/headless/input_inbox.h"

#include <utility>

namespace platform {

void InputInbox::touch(Touch phase, int pointer, engine::Vec2 point) {
  const std::scoped_lock lock(mutex_);
  if (!listening_) return;
  if (phase == Touch::Began) {
    if (finger_ || !hasRoom()) return;
    finger_ = pointer;
    return waiting_.push_back({Kind::Down, point});
  }
  if (finger_ != pointer) return;
  if (phase == Touch::Moved) {
    if (!waiting_.empty() && waiting_.back().kind == Kind::Move) {
      waiting_.back().point = point;
    } else if (hasRoom()) {
      waiting_.push_back({Kind::Move, point});
    }
    return;
  }
  // Beyond the room if need be: a finger that never ended would hold the game's touch for good.
  finger_.reset();
  waiting_.push_back({phase == Touch::Ended ? Kind::Up : Kind::Cancel, point});
}

void InputInbox::keyReleased() {
  const std::scoped_lock lock(mutex_);
  if (listening_ && hasRoom()) waiting_.push_back({Kind::Key, {}});
}

void InputInbox::deliver(engine::Input& input, const std::function<engine::Vec2(engine::Vec2)>& toDesign) {
  // Until then it is the inbox that fills, and what it cannot hold is dropped, where the input would grow.
  if (input.hasEvents()) return;
  {
    const std::scoped_lock lock(mutex_);
    std::swap(waiting_, delivering_);
  }
  for (const Event& event : delivering_) {
    switch (event.kind) {
      case Kind::Down: input.touchDown(toDesign(event.point)); break;
      case Kind::Move: input.touchMove(toDesign(event.point)); break;
      case Kind::Up: input.touchUp(); break;
      case Kind::Cancel: input.touchCancel(); break;
      case Kind::Key: input.keyReleased(); break;
    }
  }
  delivering_.clear();
}

bool InputInbox::setListening(bool listening) {
  const std::scoped_lock lock(mutex_);
  if (!listening) {
    waiting_.clear();
    finger_.reset();
  }
  return std::exchange(listening_, listening);
}

}  // namespace platform
