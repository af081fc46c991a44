#pragma once

#include "rooms/window/scenery.h"

namespace rooms::window {

/// Room 2: the house front around the window, with its tree, its roof, its flower box and its river.
class Window_View : public StepRoom {
 public:
  static std::unique_ptr<Scene> createScene();

  Window_View();

 private:
  void init();

  Scenery scenery_{*this};
};

}  // namespace rooms::window
