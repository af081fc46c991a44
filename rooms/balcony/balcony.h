#pragma once

#include "rooms/balcony/scenery.h"

namespace rooms::balcony {

/// Room 6: the littered balcony, with its tea table, its toy box, its chairs and its broken balustrade.
class Balcony_View : public StepRoom {
 public:
  static std::unique_ptr<Scene> createScene();

  Balcony_View();

 private:
  void init();

  Scenery scenery_{*this};
};

}  // namespace rooms::balcony
