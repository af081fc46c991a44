/*
 * Queues input events and delivers them one at a time to the nodes of a scene, topmost first. The
 * nodes that claim a touch when it begins are the ones that hear of its moves and its end.
 */
#include "engine/input.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::vector<Node*> topmostFirst(Node* scene) {
  if (scene == nullptr) return {};
  std::vector<Node*> nodes = drawingOrder(*scene);
  std::ranges::reverse(nodes);
  return nodes;
}

}  // namespace

void Input::touchMove(Vec2 point) {
  // Successive moves merge into the latest, but a move is never carried across another kind of
  // event.
  if (!events_.empty() && events_.back().kind == Kind::Move) events_.pop_back();
  events_.push_back({Kind::Move, point});
}

void Input::deliverNext(Node* scene) {
  const Event event = events_.front();
  events_.pop_front();
  switch (event.kind) {
    case Kind::Down: return begin(scene, event.point);
    case Kind::Move: return move(event.point);
    case Kind::Up:
    // Cleared here and not in end, because takeTouchAway also calls end while the finger is still
    // down.
    case Kind::Cancel: pressed_ = false; return end(event.kind == Kind::Cancel);
    case Kind::Key:
      for (Node* node : topmostFirst(scene)) {
        if (node->listensToKeys()) node->onKeyReleased();
      }
  }
}

void Input::begin(Node* scene, Vec2 point) {
  if (std::exchange(pressed_, true)) return;
  touch_ = {point, point};
  for (Node* node : topmostFirst(scene)) {
    if (node->touches() == Touches::Ignored || !node->onTouchBegan(touch_)) continue;
    claimers_.push_back(node);
    if (node->touches() == Touches::Swallowed) return;
  }
}

void Input::move(Vec2 point) {
  if (!pressed_ || point == touch_.point) return;
  touch_ = {point, touch_.point};
  // NOLINTNEXTLINE(modernize-loop-convert): a listener may take the touch away from those after it.
  for (std::size_t i = 0; i < claimers_.size(); ++i) claimers_[i]->onTouchMoved(touch_);
}

void Input::end(bool cancelled) {
  touch_.cancelled = cancelled;
  // The list is emptied before the calls, so a listener that takes the touch away does not make
  // the others hear the end twice.
  for (Node* node : std::exchange(claimers_, {})) node->onTouchEnded(touch_);
}

void Input::takeTouchAway() { end(true); }

}  // namespace engine
