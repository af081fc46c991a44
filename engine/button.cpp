/*
 * Decides which touches a button takes, and whether each one ends on it or counts as cancelled.
 */
#include "engine/button.h"

namespace engine {
namespace {

bool isShown(const Node& node) {
  // A scale of 0 makes the determinant 0, and a hidden ancestor hides the button too.
  return node.isVisible() && node.toParent().determinant() != 0 &&
         (node.parent() == nullptr || isShown(*node.parent()));
}

}  // namespace

bool Button::onTouchBegan(const Touch& touch) {
  if (!isShown(*this) || !isUnder(touch)) return false;
  handler_(Event::Began);
  return true;
}

void Button::onTouchEnded(const Touch& touch) {
  handler_(isUnder(touch) && !touch.cancelled ? Event::Ended : Event::Cancelled);
}

}  // namespace engine
