#pragma once

#include "rooms/garden/scenery.h"

namespace rooms::garden {

/// Room 3: the garden, with its flower beds, its pond, its bird house and its bees.
class Garden_View : public StepRoom {
 public:
  static std::unique_ptr<Scene> createScene();

  Garden_View();

 private:
  void init();
  void celebrateStep() override;

  Scenery scenery_{*this};
};

}  // namespace rooms::garden
