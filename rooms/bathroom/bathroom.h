#pragma once

#include "rooms/bathroom/scenery.h"

namespace rooms::bathroom {

/// Room 5: the bathroom, with its window to paint, its tub, its fountain statue and its cracked wall.
class Bath_View : public StepRoom {
 public:
  static std::unique_ptr<Scene> createScene();

  Bath_View();

 private:
  void init();

  Scenery scenery_{*this};
};

}  // namespace rooms::bathroom
