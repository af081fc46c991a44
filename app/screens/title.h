#pragma once

#include "app/screens/channel_button.h"
#include "app/screens/screen.h"

namespace app {

/// The title screen: the princess, the game's name, and the Play button that leads to the rooms.
class Main_Screen : public Screen {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return engine::sceneOf<Main_Screen>(); }

  Main_Screen();

 private:
  void onTap(engine::Vec2 point) override;

  void addPrincess();
  void addTitle();
  void addButtons();
  void sparkleWand();

  engine::Sprite* play_ = nullptr;
  engine::Sprite* more_ = nullptr;
  ChannelButton* channel_ = nullptr;
  const engine::Callback whoosh_ = playWhoosh;
  const engine::Callback wandSparkle_ = [this] { sparkleWand(); };
};

}  // namespace app
