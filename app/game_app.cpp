#include "app/game_app.h"

#include <iostream>
#include <utility>

#include "app/bridge/plumvex.h"
#include "app/globals.h"
#include "app/rooms.h"
#include "app/screens/splash.h"
#include "engine/director.h"

namespace app {

using namespace engine;

namespace {

constexpr auto music = "background_music_02.mp3";

/// A banner that would leave no room, or turn it upside down, counts as none.
float bannerShare() {
  const auto height = static_cast<float>(Plumvex::getBannerHeight());
  return height > 0 && height < Device_Resosultion_Height ? height / Device_Resosultion_Height : 0;
}

/// A room keeps no progress, so a fresh one costs the child only the job in hand. The other screens have no such way
/// out, and their faults still end the game.
bool reopenRoom(const std::exception& fault) {
  const int number = director().scene() != nullptr ? roomNumberOf(*director().scene()) : 0;
  if (number == 0) return false;
  std::clog << "E/room: room " << number << " failed (" << fault.what() << ") and opens afresh\n";
  if (std::exchange(open_check, 0) != 0) Plumvex::hideRectangleBanner();
  audio().stopAllEffects();
  audio().resumeMusic();
  director().resume();
  director().replaceScene(createRoom(number));
  return true;
}

}  // namespace

bool GameApp::onLaunch() {
  director().setFrameInterval(1.0s / 60);
  director().setRecovery(reopenRoomsAfterFaults ? Director::Recovery(reopenRoom) : nullptr);
  // Until the design resolution is set, the window is measured in pixels.
  Device_Resosultion_Height = director().windowSize().height;
  director().setDesignResolution({768, 1024});
  director().runScene(Loding_Screen_Vantoro::createScene());
  audio().playMusic(music);
  audio().setMusicVolume(0.6f);
  audio().setEffectsVolume(1);
  return true;
}

void GameApp::onBackground() { director().stopLoop(); }

void GameApp::onForeground() { director().startLoop(); }

SurfaceAttributes GameApp::surfaceAttributes() const {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0};
}

void GameApp::GetBannerHeight(Node& room) {
  if (!audio().isMusicPlaying()) audio().playMusic(music);
  if (room.scale().y != 1) return;
  room.setAnchor({0.5, 0});
  room.setScale({room.scale().x, 1 - bannerShare()});
}

}  // namespace app
