#pragma once

#include "rooms/parrot/scenery.h"

namespace rooms::parrot {

/// Room 7: the parrot is washed in its cage, let out, groomed, fed and dressed.
class Parrot_View : public StepRoom {
 public:
  static std::unique_ptr<Scene> createScene();

  Parrot_View();

 private:
  void init();

  Scenery scenery_{*this};
};

}  // namespace rooms::parrot
