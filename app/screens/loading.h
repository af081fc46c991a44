#pragma once

#include "app/screens/channel_button.h"
#include "app/screens/screen.h"
#include "engine/bar.h"
#include "engine/label.h"

namespace app {

/// The screen between two rooms. When its bar is full it opens room `level_count`.
class Loading_AD : public Screen {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return engine::sceneOf<Loading_AD>(); }

  Loading_AD();

 private:
  void onTap(engine::Vec2 point) override;

  void addButtons();
  void addProgress();
  void stepBar();
  void finish();

  engine::Sprite* more_ = nullptr;
  ChannelButton* channel_ = nullptr;
  engine::Bar* bar_ = nullptr;
  engine::Sprite* character_ = nullptr;
  engine::Label* label_ = nullptr;
  bool askedForRating_ = false;
  const engine::Callback barStep_ = [this] { stepBar(); };
};

}  // namespace app
