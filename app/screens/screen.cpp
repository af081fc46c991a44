/*
 * Holds what the screens around the rooms share: the background, the step from a touch to onTap in
 * layer coordinates, and helpers for sounds, scene changes and looping animations.
 */
#include "app/screens/screen.h"

#include "app/bridge/plumvex.h"
#include "app/rooms.h"
#include "engine/director.h"

namespace app {

using namespace engine;

Screen::Screen(const std::string& background) {
  addSprite(*this, background, screenCentre);
  listenToTouches();
}

bool Screen::onTouchBegan(const Touch& touch) {
  onTap(fromScreen(touch.point));
  return true;
}

void playClick() { audio().play("button_touch123.mp3"); }

void playWhoosh() { audio().play("Pachhu_gayu.mp3"); }

void openMoreApps() {
  playClick();
  Plumvex::showMoreApps();
}

void openRoom(int number) {
  if (auto room = createRoom(number)) director().replaceScene(std::move(room));
}

Action pulse(float first, float second) { return forever(scaleTo(0.5s, first), scaleTo(0.5s, second)); }

void addEyelids(Node& screen, const std::string& picture, Vec2 at) {
  // One blink within a second and five seconds of rest: she blinks every six seconds.
  addSprite(screen, picture, at, {.hidden = true}).run(forever(blink(1s, 1), wait(5s)));
}

}  // namespace app
