/*
 * Takes one tool through three steps of the room: waiting, in hand, and busy once it has reached
 * its target or finished. The room's presses, moves and releases drive it, and the carrier knows
 * whether it is in hand, which is the condition for any drag work. Letting go in between sets the
 * waiting step again and sends the tool home. The handlers given to the room hold `this`, so the
 * tool must live as long as the room passes touches on.
 */
#include "rooms/framework/tool.h"

#include <algorithm>

namespace rooms {

Tool::Tool(StepRoom& room, Setup setup)
    : room_(room),
      setup_(std::move(setup)),
      carrier_(room, {{.held = setup_.held, .icon = setup_.icon, .home = setup_.home}}, setup_.onRelease) {
  room.onPress([this](Vec2 point) {
    if (room_.isAt(setup_.waiting) && carrier_.handle(0).contains(point)) pickUp();
  });
  // Registered before any other drag work of this tool, so that later handlers test the hit box
  // where the finger is now, not where it was a move ago.
  onDrag([this](const Touch& touch) { follow(touch.point); });
  room.onRelease([this] {
    if (isInHand()) letGo();
  });
}

void Tool::onDrag(std::function<void(const Touch&)> work) {
  room_.onDrag([this, work = std::move(work)](const Touch& touch) {
    if (isInHand()) work(touch);
  });
}

void Tool::onReach(const Node& target, Callback reached) {
  onDrag([this, &target, reached = std::move(reached)](const Touch&) {
    if (!touches(target)) return;
    reachTarget();
    reached();
  });
}

// The hint leads the finger, but the tip does the touching, so the offset is added to compare and
// taken off to aim. With offset {0, 40} and a drag ending at {300, 200}, the tip is at {300, 240};
// a `next` of {500, 240} moves the drag's end to {500, 200}. `done` must equal one of the targets
// exactly, and without targets nothing changes.
void Tool::leadHintOn(const Places& targets, Vec2 done, Vec2 next) const {
  Hint& hint = room_.hint();
  const Vec2 tipAt = hint.dragEnd() + setup_.hitBox.offset;
  const auto aimedAt = std::ranges::min_element(targets, {}, [tipAt](Vec2 target) { return length(target - tipAt); });
  if (aimedAt != targets.end() && *aimedAt == done) hint.aimDragAt(next - setup_.hitBox.offset);
}

void Tool::returnWith(Node& rider, Vec2 ridersHome) {
  onLetGo([this, &rider, ridersHome] { whileReturning(rider, flyTo(0.5s, ridersHome)); });
}

void Tool::resumeAfter(Seconds delay, bool workDone) {
  if (!workDone) room_.stepAfter(delay, setup_.waiting);
}

void Tool::backInHandAfter(Seconds delay, bool workDone) {
  if (workDone) return;
  room_.after(delay, [this] {
    room_.setStep(setup_.waiting.next());
    carrier_.takeBack();
  });
}

// This handler comes after the one from the constructor, so a tool let go from the hand has
// already set its waiting step when `step` is tested.
void Tool::keepInReach(AnyStep step, Vec2 restingPlace, Callback broughtBack) {
  room_.onRelease([this, step, restingPlace, broughtBack = std::move(broughtBack)] {
    if (!room_.isAt(step) || room_.isWithinReach(held())) return;
    play(putBackSound);
    whileReturning(held(), flyTo(0.5s, restingPlace));
    broughtBack();
  });
}

void Tool::showWhileHeld(Node& rider, Vec2 ridersHome) {
  onPickUp([&rider] { rider.show(); });
  onLetGo([this, &rider, ridersHome] { whileReturning(rider, sequence(flyTo(0.5s, ridersHome), hide())); });
}

void Tool::pickUp() {
  // Whatever still moves the tool would add to the finger's moves, and to the next flight.
  held().stopActions();
  room_.setStep(setup_.waiting.next());
  carrier_.pickUp();
  if (setup_.loop.file != nullptr) loop_.start(setup_.loop.file);
  // The loop is started and paused at once, so that the work only needs to resume it.
  if (setup_.loop.waitsForWork) loop_.pause();
  if (setup_.dust != nullptr) room_.schedule(makeDust_, every(1s));
  for (const Callback& callback : pickedUp_) callback();
}

void Tool::follow(Vec2 finger) {
  held().setPosition(finger);
  if (setup_.hitBox.node != nullptr) setup_.hitBox.node->setPosition(finger + setup_.hitBox.offset);
  for (const Rider& rider : setup_.riders) rider.node->setPosition(finger + rider.offset);
}

// The step is set before the callbacks run, so a callback may choose another one.
void Tool::letGo() {
  room_.setStep(setup_.waiting);
  fallSilent();
  for (const Callback& callback : letGo_) callback();
  carrier_.letGo();
}

void Tool::fallSilent() {
  loop_.stop();
  room_.unschedule(makeDust_);
}

// A tool that waits at step 4 is in hand at 5 and gets here to 6, where a press no longer picks it
// up.
void Tool::reachTarget(const char* sound) {
  room_.setStep(setup_.waiting.next().next());
  carrier_.arrive(sound);
}

void Tool::finish() {
  carrier_.cancelReturn();
  carrier_.putDown();
  room_.setStep(setup_.waiting.next().next());
  fallSilent();
  if (setup_.hitBox.node != nullptr) park(*setup_.hitBox.node);
}

void Tool::clearDust() const {
  if (newestDust_ != nullptr) retire(*newestDust_);
}

// The icon's one second matches the default length of `flyHome`, so it appears as the tool hides;
// change both together.
void Tool::putAway() {
  held().run(flyHome(), hide());
  if (setup_.icon != nullptr) setup_.icon->run(showAfter(1s));
}

}  // namespace rooms
