#pragma once

#include "rooms/gate/scenery.h"

namespace rooms::gate {

/// Room 1: the overgrown castle gate, with its window, its rabbit, its river and its lamp.
class Gate_View : public StepRoom {
 public:
  static std::unique_ptr<Scene> createScene();

  Gate_View();

 private:
  void init();

  Scenery scenery_{*this};
};

}  // namespace rooms::gate
