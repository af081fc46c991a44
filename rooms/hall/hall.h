#pragma once

#include "rooms/hall/scenery.h"

namespace rooms::hall {

/// Room 8: the hall, with its music system, its statue and its clock, and at last new furniture to choose.
class HallView : public TrayRoom {
 public:
  static std::unique_ptr<HallView> create() { return std::make_unique<HallView>(); }
  static std::unique_ptr<Scene> createScene();

  HallView();

  void handRun() override;

 private:
  void init();

  Scenery scenery_{*this};
};

}  // namespace rooms::hall
