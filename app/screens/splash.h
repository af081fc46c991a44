#pragma once

#include "app/screens/screen.h"
#include "engine/bar.h"
#include "engine/label.h"

namespace app {

/// The splash screen. Its bar creeps until the host has an interstitial, then hurries on to the title screen.
class Loding_Screen_Vantoro : public Screen {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return engine::sceneOf<Loding_Screen_Vantoro>(); }

  Loding_Screen_Vantoro();

 private:
  void onTap(engine::Vec2 point) override;
  void onKeyReleased() override;

  void startBar();
  void checkForAd();
  void stepBar();
  void finish();

  engine::Bar* bar_;
  engine::Label* label_;
  engine::Sprite* play_;
  engine::Sprite* more_;
  int count_ = 0;
  const engine::Callback adCheck_ = [this] { checkForAd(); };
  const engine::Callback barStep_ = [this] { stepBar(); };
};

}  // namespace app
