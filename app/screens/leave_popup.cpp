/*
 * Covers a paused room with a question and ends the pause on either answer. The constructor trades
 * the icon and banner ads for the rectangle banner and sets open_check; leave and stay both clear
 * the flag, hide that banner and resume sound and director. Leaving then replaces the scene, while
 * staying keeps the room.
 */
#include "app/screens/leave_popup.h"

#include "app/bridge/plumvex.h"
#include "app/globals.h"
#include "app/screens/room_select.h"
#include "engine/director.h"

namespace app {

using namespace engine;

namespace {

constexpr Vec2 middle{384, 202.817078f};

void onPress(Button& button, const Callback& callback) {
  // The callback is copied into the handler, which outlives this call.
  button.onEvent([callback](Button::Event event) {
    if (event == Button::Event::Began) callback();
  });
}

void resumeGame() {
  audio().resumeAllEffects();
  audio().resumeMusic();
  director().resume();
}

void leave() {
  open_check = 0;
  Plumvex::hideRectangleBanner();
  Plumvex::showInterstitialAds();
  Plumvex::hideBannerAds();
  // Comes before resumeGame, or the room's paused effects would be heard again, and before the
  // click, which it would cut off.
  audio().stopAllEffects();
  playClick();
  resumeGame();
  director().replaceScene(Level_Screen::createScene());
}

}  // namespace

Exit_PopUp_Ad_View::Exit_PopUp_Ad_View() {
  Plumvex::hideIconAd();
  Plumvex::hideBannerAds();
  Plumvex::showRectangleBanner(rectangleBannerPostion::AbovePopup);
  open_check = 1;

  // The dimmer and the panel are buttons so that no touch gets through to the room.
  addButton("trans_screen5pck.png", screenCentre);
  addButton("Exit_poppck.png", middle + Vec2{0, 20});
  onPress(addButton("Yes5pck.png", middle + Vec2{-200, -140}), leave);
  onPress(addButton("No5pck.png", middle + Vec2{0, -140}), [this] { stay(); });
  // This is no answer: the popup stays open and the room stays paused.
  onPress(addButton("Morepck.png", middle + Vec2{200, -140}), openMoreApps);
}

Button& Exit_PopUp_Ad_View::addButton(const std::string& picture, Vec2 at) {
  auto& button = add<Button>(picture);
  button.setPosition(at);
  button.setGlobalZ(50);
  return button;
}

void Exit_PopUp_Ad_View::stay() {
  open_check = 0;
  Plumvex::showBannerAdsTop();
  Plumvex::hideRectangleBanner();
  resumeGame();
  playClick();
  // The layer itself stays in the room. Moving its buttons far outside the design area also takes
  // away the dimmer that blocks touches.
  for (const auto& button : children()) button->setPosition({10000, 10000});
}

}  // namespace app
