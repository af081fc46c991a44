#include "rooms/framework/time_lapse.h"

namespace rooms {
namespace {

constexpr Vec2 clockAt{393.6, 722.03};

constexpr Look overAll(Vec2 anchor = {0.5, 0.5}) { return {.z = 100, .anchor = anchor, .hidden = true}; }

}  // namespace

TimeLapse::TimeLapse(Room& room)
    : room_(room),
      backdrop_(room.sprite("back_Screen00pck.png", screenCentre, overAll())),
      pendulum_(room.sprite("Dawnerpck.png", clockAt, overAll({0.5, 1.5}))),
      face_(room.sprite("Trans_screen1pck.png", clockAt, overAll())),
      hourHand_(room.sprite("Sui1pck.png", {396, 708.51}, overAll({0.5, 0.1}))),
      minuteHand_(room.sprite("Sui2pck.png", {400.8, 710.31}, overAll({0.1, 0.5}))) {
  pendulum_.run(forever(rotateTo(1s, 20), rotateTo(1s, -20)));
}

void TimeLapse::runAfter(Seconds delay) const {
  Nodes{backdrop_, pendulum_, face_, hourHand_, minuteHand_}.run(wait(delay), showFor(duration));
  hourHand_.run(wait(delay), rotateBy(duration, 35));
  minuteHand_.run(wait(delay), rotateBy(duration, 360));
  room_.schedule(Oven_Timer_Sound, every(1s).repeats(7).firstAfter(delay));
  room_.schedule(Oven_Done_Sound, delay + duration);
}

}  // namespace rooms
