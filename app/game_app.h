#pragma once

#include "engine/application.h"
#include "engine/node.h"

namespace app {

class GameApp : public engine::Application {
 public:
  bool onLaunch() override;
  void onBackground() override;
  void onForeground() override;
  engine::SurfaceAttributes surfaceAttributes() const override;

  /// One tick of `viewScale`: restarts the music if it has stopped, and squeezes a room that is still at full height.
  static void GetBannerHeight(engine::Node& room);

  /// Read at the launch.
  static inline bool reopenRoomsAfterFaults = false;
};

}  // namespace app
