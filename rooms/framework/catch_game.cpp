/*
 * Runs a game from a tap, through drags that slide the catcher, to a full bar. The tap schedules
 * the start, which sets each thing on an endless loop of falling and waiting, with a sound timer
 * beside it. Catches are tested only as the finger moves with the catcher in hand, so a thing that
 * meets a resting catcher is not counted until the next move.
 */
#include "rooms/framework/catch_game.h"

namespace rooms {
namespace {

// The sounds keep a rhythm of their own, close to that of the falls.
constexpr std::array<Seconds, 5> firstFall{0s, 1.5s, 3s, 5.7s, 8.5s};
constexpr std::array<Seconds, 5> firstSound{0.01s, 1.5s, 3s, 6s, 8s};

Vec2 onTheTrack(Vec2 finger, const CatchGame::Track& track) {
  if (finger.y <= track.y - 1 || finger.y >= track.y + 1) finger.y = track.y;
  if (finger.x <= track.left - 1) finger.x = track.left;
  if (finger.x >= track.right + 1) finger.x = track.right;
  return finger;
}

}  // namespace

CatchGame::CatchGame(StepRoom& room, Setup setup) : room_(room), setup_(std::move(setup)) {
  Honey_Sound.fill({setup_.fallSound});
  room.onTap(setup_.waiting, setup_.tapTarget, [this] {
    play(clickSound);
    play(arrivalSound);
    room_.schedule(BeeGame_Start, 0.01s);
    room_.awaitDrag(0.5s, catcherWaiting(), setup_.hintFrom, setup_.hintTo);
  });
  room.onTap(catcherWaiting(), setup_.catcher, [] { play(clickSound); });
  room.onDrag([this](const Touch& touch) {
    if (!room_.isAt(catcherInHand())) return;
    slide(touch.point);
    catchOne();
  });
  whenFull(room, setup_.bar, [this] { end(); });
  room.onRelease([this] {
    if (room_.isAt(catcherInHand())) room_.setStep(catcherWaiting());
  });
}

void CatchGame::start() {
  setup_.started();
  for (std::size_t index = 0; index < firstFall.size(); ++index) {
    room_.schedule(Honey_Sound[index], every(8s).repeats(99).firstAfter(firstSound[index]));
    Node& thing = setup_.falling[index];
    // The top of the column is read before the first fall, so every round returns to the same
    // place. A round takes 8.01s (4 falling, 0.01 going back, 4 waiting) against 8s for its sound.
    const Action falls =
        forever(show(), moveBy(4s, {0, -setup_.fallDepth}), hide(), moveTo(0.01s, thing.position()), wait(4s));
    // The first wait stays outside the loop, so that it is not repeated each round.
    thing.run(wait(firstFall[index]), call([&thing, falls] { thing.run(falls); }));
  }
  setup_.catcher.show();
  setup_.plate.appear();
}

void CatchGame::slide(Vec2 finger) {
  const Vec2 at = onTheTrack(finger, setup_.track);
  setup_.catcher.setPosition(at);
  setup_.hitBox.setPosition(at + Vec2{0, 20});
  setup_.moved(at);
}

void CatchGame::catchOne() {
  // A full bar takes no more, so that the next move ends the game even for a child who never misses.
  if (setup_.bar.isFull()) return;
  for (Node& thing : setup_.falling) {
    if (!thing.isVisible() || !thing.meets(setup_.hitBox)) continue;
    // Hiding it keeps it from counting twice; its loop runs on and shows it again from the top.
    thing.hide();
    ++catches_;
    setup_.bar.setPercent(100.0f * static_cast<float>(catches_) / static_cast<float>(setup_.catchesToWin));
    setup_.caught();
    return room_.endEvent();
  }
}

void CatchGame::end() {
  room_.setStep(catcherInHand().next());
  park(setup_.hitBox);
  for (const Cue& cue : Honey_Sound) room_.unschedule(cue);
  // The loops have to stop first, or their show() could bring back what vanish() hides.
  setup_.falling.stopActions();
  setup_.falling.run(vanish());
  setup_.catcher.run(leave());
  setup_.plate.goOut(1s, setup_.bar);
  setup_.done();
}

}  // namespace rooms
