/*
 * Offers each new touch to the exit button, then to the next button, and passes touches on to the
 * derived room in its own coordinates. It also keeps the step, times sounds, and handles both ways
 * out: a popup over the paused game, or a change of scene. `addButtons` has to run before the
 * first touch, because the button pointers are null until then.
 */
#include "rooms/framework/room.h"

#include "app/bridge/plumvex.h"
#include "app/globals.h"
#include "app/screens/leave_popup.h"
#include "app/screens/loading.h"
#include "app/view_scale.h"

namespace rooms {
namespace {

constexpr float fingertip = 40;

}  // namespace

Room::Room(int number) : number_(number) {
  app::viewScale(*this);
  app::Plumvex::hideIconAd();
  app::Plumvex::showBannerAdsTop();
  listenToTouches();
  listenToKeys();
}

Sprite& Room::addButtons(const Buttons& buttons) {
  Exit_Button = &sprite(buttons.exitPicture, buttons.exitAt, {.z = buttons.z});
  Next_Button = &sprite("nextpck.png", buttons.nextParkedAt, {.z = buttons.z});
  return *Next_Button;
}

bool Room::isWithinReach(const Node& thing) const {
  const Vec2 middle = fromScreen(thing.toScreen().bounds(thing.size()).centre());
  const bool underAButton =
      Exit_Button->contains(middle) || (Next_Button->isVisible() && Next_Button->contains(middle));
  // A middle 30 from the screen's edge is out of reach, even though the thing can still be seen.
  return boxOf(size()).grown(-fingertip).contains(middle) && !underAButton;
}

void Room::writeStep(int step) {
  // Stored before the watcher runs, so that a watcher calling `step()` gets the new value.
  step_ = step;
  if (stepWatcher_) stepWatcher_(step);
}

void Room::schedule(const Cue& cue, Timing timing) {
  // The cue's address is the key by which `unschedule` finds it, so the cue must outlive its
  // timer.
  scheduler().schedule(&cue, timing, [&cue] { play(cue.file); });
}

void Room::playAfter(Seconds delay, const char* file) {
  after(delay, [file] { play(file); });
}

void Room::cueToolChange() {
  schedule(ToolBack_Sound, 1s);
  schedule(ToolCome_Sound, 2s);
}

bool Room::onTouchBegan(const Touch& touch) {
  const Vec2 point = fromScreen(touch.point);
  if (Exit_Button->contains(point)) {
    askToLeave();
    // Comes after `askToLeave`, which pauses all effects and would otherwise silence the click.
    play(clickSound);
  }
  // The next button slides across the exit button, and its fade could not run behind the popup.
  if (app::open_check != 0) return false;
  if (Next_Button->isVisible() && Next_Button->contains(point)) goToNextRoom();
  press(point);
  return true;
}

void Room::onTouchMoved(const Touch& touch) { drag({fromScreen(touch.point), fromScreen(touch.previous)}); }

void Room::onTouchEnded(const Touch& touch) { release(fromScreen(touch.point)); }

void Room::onKeyReleased() { askToLeave(); }

void Room::askToLeave() {
  if (app::open_check != 0) return;
  // Releases the touch before the game pauses, so that nothing stays in hand behind the popup.
  director().input().takeTouchAway();
  audio().pauseAllEffects();
  audio().pauseMusic();
  director().pause();
  add(app::Exit_PopUp_Ad_View::create()).setGlobalZ(1000);
}

void Room::goToNextRoom() {
  // Room 4 leads to 5, and room 9 to 9 % 9 + 1 = 1.
  app::level_count = number_ % roomsInRing + 1;
  audio().stopAllEffects();
  play(clickSound);
  // A hidden button takes no touch, so a second tap cannot start the change of scene again.
  Next_Button->hide();
  director().replaceScene(app::Loading_AD::createScene(), 0.8s);
  if (leaving_) leaving_();
}

}  // namespace rooms
