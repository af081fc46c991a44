#pragma once

#include "rooms/piano/scenery.h"

namespace rooms::piano {

/// Room 9: the piano room, with its cabinet and its harp, and at last a piano to put together and play.
class Pianou_View : public TrayRoom {
 public:
  static std::unique_ptr<Pianou_View> create() { return std::make_unique<Pianou_View>(); }
  static std::unique_ptr<Scene> createScene();

  Pianou_View();

  void handRun() override;

 private:
  void init();

  Scenery scenery_{*this};
};

}  // namespace rooms::piano
