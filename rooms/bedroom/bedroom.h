#pragma once

#include "rooms/bedroom/scenery.h"

namespace rooms::bedroom {

/// Room 4: the princess's bedroom, with its flower pot, its fireplace, its dresses and its chandelier.
class RoomCleaning_View : public StepRoom {
 public:
  static std::unique_ptr<Scene> createScene();

  RoomCleaning_View();

 private:
  void init();
  void celebrateStep() override;

  Scenery scenery_{*this};
};

}  // namespace rooms::bedroom
