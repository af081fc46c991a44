/*
 * Serves as the switchboard between a room's jobs, its touches and its shared hints. Jobs register
 * set-ups and tear-downs by number and handlers by event; steps and touches then call them back.
 * The hit boxes, bar, arrows and hands live in headUp_, which is empty until begin has run, so
 * jobs and hints may use them only after that. The hand's glide also depends on whether a finger
 * is down, which press and release keep track of.
 */
#include "rooms/framework/tray_room/tray_room.h"

#include <array>
#include <utility>

#include "app/globals.h"

namespace rooms {
namespace {

constexpr std::array voices{"amazing.mp3",
                            "awesome.mp3",
                            "perfect.mp3",
                            "fantastic.mp3",
                            "great.mp3",
                            "welldone.mp3",
                            "wonderful.mp3",
                            "you_are_very_telented.mp3",
                            "you_have_got_skills.mp3",
                            "excellent.mp3"};

// Bursts lie over the buttons, and the buttons over the hint's hands and arrows.
constexpr int hintZ = 10;
constexpr int buttonZ = 50;
constexpr int burstZ = 100;

}  // namespace

TrayRoom::TrayRoom(int number) : Room(number) { listenToTouches(Touches::Swallowed); }

std::unique_ptr<Scene> TrayRoom::sceneAround(std::unique_ptr<TrayRoom> room) {
  auto scene = std::make_unique<Scene>();
  scene->add(std::move(room));
  return scene;
}

void TrayRoom::begin(Vec2 exitAt, Arrows arrows) {
  for (const char* voice : voices) audio().preload(voice);
  Sprite& hitBox = sprite("A_dummy_dot.png", {600, 184.8}, {.hidden = true});
  // Unready is not Free, so taps() turns this box down until its state is set to Free.
  Sprite& tapBox = sprite("A_dummy_dot.png", {-1200, 439.1}, {.scale = 2, .hidden = true});
  set(tapBox, State::Unready);
  addButtons({.exitPicture = "level.png", .exitAt = exitAt, .nextParkedAt = {-327, 973.5}, .z = buttonZ})
      .run(pulse(0.9, 1));
  sprite("More.png", {5000.4, 97400.4}, {.scale = 0.75, .z = buttonZ});

  Sprite& plate = sprite("QZ_PBack_prog.png", Vec2{49.2, 547.2} + leftward);
  Bar& fill = plate.add<Bar>("QZ_PFill_prog.png", Bar::Fill::Upward);
  arrange(fill, {20.4, 18}, {.z = 2, .anchor = {0.1, 0}});
  fill.setPercent(100);

  // Arrows and hands share hintZ, so the order in which they are made decides which lie on top.
  Sprites pointers = arrows == Arrows::UnderHands ? addArrows() : Sprites{};
  const Sprites hands =
      copies("A_Hand_Indication.png", {{405.6, 716.5}, {292.1, 129.6}}, {.scale = 0.5, .z = hintZ, .hidden = true});
  hands[1].run(forever(swell(0.6, 0.5)));
  if (arrows == Arrows::OverHands) pointers = addArrows();

  headUp_ = std::make_unique<HeadUp>(HeadUp{hitBox, tapBox, plate, fill, pointers, hands[0], hands[1]});
  // Jobs built after begin have this time to register step 1; a step without a set-up is passed
  // over silently.
  after(0.8s, [this] { runSetUp(1); });
}

Sprites TrayRoom::addArrows() {
  Sprites made = copies("pointerpck.png", Places(15), {.z = hintZ, .rotation = -180, .hidden = true});
  made.run(forever(swell(0.55, 0.5)));
  return made;
}

void TrayRoom::runSetUp(int step) {
  writeStep(step);
  if (setUps_.contains(step)) setUps_.at(step)();
}

void TrayRoom::toolsComes(AnyStep step) { runSetUp(step.value); }

void TrayRoom::toolsGoes(AnyStep number) {
  if (tearDowns_.contains(number.value)) tearDowns_.at(number.value)();
}

// The number is looked up when the leg runs, so a set-up registered after the sequence was built
// still counts.
Action TrayRoom::setUp(AnyStep step) {
  return call([this, step] { toolsComes(step); });
}

Action TrayRoom::tearDown(AnyStep number) {
  return call([this, number] { toolsGoes(number); });
}

// The target turns Busy before `tapped` runs, so a second press does nothing until it is set Free
// again. The handler keeps a reference, so the target must live as long as presses can arrive.
void TrayRoom::onTap(Node& target, Callback tapped) {
  onPress([&target, tapped = std::move(tapped)](Vec2 point) {
    if (!taps(point, target)) return;
    set(target, State::Busy);
    tapped();
  });
}

void TrayRoom::press(Vec2 point) {
  // Set before the handlers run, so a glide that one of them asks for waits for the release.
  fingerDown_ = true;
  for (const auto& handle : pressHandlers_) handle(point);
}

void TrayRoom::drag(const Touch& touch) {
  for (const auto& handle : dragHandlers_) handle(touch.point);
}

// Handlers run while the finger still counts as down, so a glide they request is stored and one
// they dismiss is dropped. The flag must fall before handAction is called, or the glide would be
// stored again instead of shown.
void TrayRoom::release(Vec2 /*point*/) {
  for (const auto& handle : releaseHandlers_) handle();
  fingerDown_ = false;
  if (waitingGlide_) handAction(*std::exchange(waitingGlide_, std::nullopt));
}

void TrayRoom::aimHint(Vec2 start, Vec2 end) {
  hintStart_ = start;
  hintEnd_ = end;
  // A waiting glide was asked for with the old points, so it is dropped with them.
  waitingGlide_.reset();
}

void TrayRoom::handAction(Hand way) {
  if (fingerDown_) {
    waitingGlide_ = way;
    return;
  }
  const Vec2 from = way == Hand::Forward ? hintStart_ : hintEnd_;
  const Vec2 to = way == Hand::Forward ? hintEnd_ : hintStart_;
  Sprite& hand = headUp_->hand;
  hand.stopActions();
  hand.setRotation(-90);
  hand.setPosition(from);
  hand.show();
  // A one-second loop: 0.7 s in view towards the goal, then 0.3 s hidden on the way back.
  hand.run(forever(moveTo(0.7s, to), engine::hide(), moveTo(0.3s, from), engine::show()));
}

void TrayRoom::dismissHint() {
  waitingGlide_.reset();
  headUp_->hand.stopActions();
  headUp_->hand.hide();
}

// Takes at most 15 targets, the number of arrows that addArrows makes; arrows beyond the targets
// are left as they are.
void TrayRoom::pointAt(const Nodes& targets, float above) const {
  for (std::size_t index = 0; index < targets.size(); ++index) {
    arrows()[index].setPosition(targets[index].position() + Vec2{0, above});
    arrows()[index].show();
  }
}

void TrayRoom::pointAt(Vec2 place) const {
  Sprite& arrow = arrows()[0];
  // Without this a running bounce would carry the arrow back to its old place.
  arrow.stopActions();
  arrow.setPosition(place);
  arrow.show();
}

void TrayRoom::handRun() { bounce(bouncingArrows()); }

void TrayRoom::startHints() {
  handRun();
  handAction();
}

void TrayRoom::bounce(const Nodes& arrows) {
  constexpr float hop = 5;
  for (Node& arrow : arrows) {
    // An arrow caught in the air by a new bounce would hop from there on, a little higher each time.
    const auto rest = bouncesAt_.find(&arrow);
    // With a rest at y 100, an arrow caught at 103 has risen 3, within the hop of 5, and goes back
    // to 100. One that was moved to 400 has risen 300, so 400 becomes its new rest. The map's
    // address serves as the tag that tells this bounce from other actions.
    const Vec2 rise = rest == bouncesAt_.end() ? Vec2{} : arrow.position() - rest->second;
    const bool inTheAir = arrow.isRunning(&bouncesAt_) && rise.x == 0 && rise.y > 0 && rise.y <= hop;
    const Vec2 place = inTheAir ? rest->second : arrow.position();
    arrow.stopActions();
    arrow.setPosition(place);
    bouncesAt_[&arrow] = place;
    arrow.runTagged(&bouncesAt_, forever(jumpTo(0.3s, place, hop)));
  }
}

void TrayRoom::progressBar(Progress way) const {
  // Coming in empties the bar; going out leaves its fill as it was.
  if (way == Progress::In) jobBar().setPercent(0);
  headUp_->barPlate.stopActions();
  headUp_->barPlate.run(moveTo(0.5s, {way == Progress::In ? 27.04f : 27.04f - 500, 522}));
}

Emitter& TrayRoom::puff(const std::string& file, Vec2 at, Seconds duration, int z) {
  Emitter& made = emitter(file, at, {.z = z});
  made.emitFor(duration);
  return made;
}

Emitter& TrayRoom::ParticleCallTools(Sparkle kind, Vec2 at) {
  play(changeSound);
  // The kind's value picks the file: Finish is 2 and gives toolsParticle_2.plist.
  return puff(numbered("toolsParticle_%d.plist", static_cast<int>(kind)), at, 0.5s, burstZ);
}

// Goes through the ten voices in order, not at random. The counter is global, so the cycle carries
// on from wherever it was left: after index 9 it reaches 10, and the next call starts again at 0.
void TrayRoom::randomSound() {
  if (app::app_cnt >= std::ssize(voices)) app::app_cnt = 0;
  play(voices.at(static_cast<std::size_t>(app::app_cnt++)));
}

void TrayRoom::praise(Vec2 at) {
  ParticleCallTools(Sparkle::Finish, at);
  randomSound();
}

void TrayRoom::celebrate(Vec2 at) {
  puff("BAckgrpund_1.plist", at, 0.7s, burstZ);
  play(changeSound);
}

Action TrayRoom::praising(Vec2 at) {
  return call([this, at] { praise(at); });
}

Action TrayRoom::celebrating(Vec2 at) {
  return call([this, at] { celebrate(at); });
}

}  // namespace rooms
