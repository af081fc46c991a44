/*
 * Fills the window and asks for updates, which drive its scheduler.
 */
#include "engine/layer.h"

#include "engine/director.h"

namespace engine {

Layer::Layer() {
  setSize(director().windowSize());
  placeByCorner();
  setUpdating(true);
}

}  // namespace engine
