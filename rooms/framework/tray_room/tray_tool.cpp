/*
 * Turns the room's presses, drags and releases into a tool's round of pick-up, follow and flight
 * home. The opacity of the held picture is the state that picks the handler, and arrived_ bars the
 * first pick-up until the tool is unlocked. A job joins in through the callbacks.
 */
#include "rooms/framework/tray_room/tray_tool.h"

namespace rooms {

TrayTool::TrayTool(TrayRoom& room, ToolPictures pictures, const Habits& habits)
    : room(room), icon(pictures.icon), held(pictures.held), habits_(habits) {
  // The room keeps these handlers with a bare `this`, so the tool must outlive the touches.
  room.onPress([this](Vec2 point) {
    if (arrived_ && is(held, State::Free) && icon.contains(point)) pickUp();
  });
  room.onDrag([this](Vec2 finger) {
    if (is(held, State::Held)) follow(finger);
  });
  room.onRelease([this] {
    if (is(held, State::Held)) letGo();
  });
}

void TrayTool::bringIcon(Callback then) const {
  icon.run(slide(leftward), call(std::move(then)));
  held.run(slide(downward));
}

void TrayTool::sendAway() const {
  icon.run(slide(rightward), sound(slideSound));
  held.run(slide(upward));
}

void TrayTool::bringBoth(Callback then) {
  if (hasIcon()) icon.run(slide(leftward));
  held.run(slide(leftward), sound(slideSound), call([this] { arrived(); }), call(std::move(then)));
}

void TrayTool::sendBothAway() const {
  held.run(slide(rightward), sound(slideSound));
  if (hasIcon()) icon.run(slide(rightward));
}

void TrayTool::arrived() {
  arrived_ = true;
  // A tool whose icon and held picture are one node must stay visible, or nothing would be left to
  // press.
  if (hasIcon()) held.hide();
}

void TrayTool::putDown() const {
  if (!hasIcon()) return;
  held.hide();
  set(icon, State::Free);
}

void TrayTool::showParticle(bool shown) const {
  if (habits_.particle != nullptr) habits_.particle->setVisible(shown);
}

void TrayTool::pickUp() {
  room.dismissHint();
  if (habits_.loop != nullptr) {
    // Started and paused at once, so that a job need only resume it when the tool does some work.
    loop.start(habits_.loop);
    loop.pause();
  }
  play(touchSound);
  held.stopActions();  // it may be on its way back
  if (hasIcon()) set(icon, State::Unseen);
  set(held, State::Held);
  held.show();
  // Bringing the bar in resets it to 0, so doing it again at a later pick-up would wipe the
  // progress.
  if (habits_.bringsBar && !barBrought_) room.progressBar(TrayRoom::Progress::In);
  barBrought_ = true;
  if (onPickUp) onPickUp();
}

void TrayTool::follow(Vec2 finger) {
  room.dismissHint();
  // Moving from (100, 100) to (110, 100) with an offset of (-140, 250) puts the box at (-40, 350).
  if (habits_.hitBoxAt) room.hitBox().setPosition(held.position() + *habits_.hitBoxAt);
  if (habits_.hitBoxScale) room.hitBox().setScale(*habits_.hitBoxScale);
  if (habits_.particle != nullptr) habits_.particle->setPosition(held.position() + habits_.particleAt);
  held.setPosition(finger);
  if (onMove) onMove();
}

void TrayTool::letGo() {
  set(held, State::Free);
  showParticle(false);
  loop.stop();
  held.stopActions();
  // The tool is already Free during the flight; a new pick-up stops it, and then land does not
  // run.
  held.run(habits_.returnEasing(moveTo(0.5s, room.hintStart())), call([this] { land(); }));
  if (onRelease) onRelease();
}

void TrayTool::land() {
  if (habits_.returnSound != nullptr) play(habits_.returnSound);
  putDown();
  if (habits_.hintsOnReturn) room.handAction();
  if (onReturn) onReturn();
}

}  // namespace rooms
