#include "engine/button.h"

namespace engine {

bool Button::onTouchBegan(const Touch& touch) {
  if (!isVisible() || !isUnder(touch)) return false;
  handler_(Event::Began);
  return true;
}

void Button::onTouchEnded(const Touch& touch) {
  handler_(isUnder(touch) && !touch.cancelled ? Event::Ended : Event::Cancelled);
}

}  // namespace engine
