/*
 * Lays a hidden clock over the room and, on each run, shows it for `duration` while its hands turn
 * and it ticks. All parts wait for the same delay, so that picture, hands and sounds stay
 * together.
 */
#include "rooms/framework/time_lapse.h"

namespace rooms {
namespace {

constexpr Vec2 clockAt{393.6, 722.03};

constexpr Look overAll(Vec2 anchor = {0.5, 0.5}) { return {.z = 100, .anchor = anchor, .hidden = true}; }

}  // namespace

TimeLapse::TimeLapse(Room& room)
    : room_(room),
      Clock_Backdrop(room.sprite("back_Screen00pck.png", screenCentre, overAll())),
      Clock_Pendulum(room.sprite("Dawnerpck.png", clockAt, overAll({0.5, 1.5}))),
      Clock_Face(room.sprite("Trans_screen1pck.png", clockAt, overAll())),
      Clock_Hour_Hand(room.sprite("Sui1pck.png", {396, 708.51}, overAll({0.5, 0.1}))),
      Clock_Minute_Hand(room.sprite("Sui2pck.png", {400.8, 710.31}, overAll({0.1, 0.5}))) {
  // Swings from the start, even while hidden, so a run only has to show it.
  Clock_Pendulum.run(forever(rotateTo(1s, 20), rotateTo(1s, -20)));
}

void TimeLapse::runAfter(Seconds delay) const {
  Nodes{Clock_Backdrop, Clock_Pendulum, Clock_Face, Clock_Hour_Hand, Clock_Minute_Hand}.run(wait(delay),
                                                                                            showFor(duration));
  Clock_Hour_Hand.run(wait(delay), rotateBy(duration, 35));
  Clock_Minute_Hand.run(wait(delay), rotateBy(duration, 360));
  // Each cue is a single timer, so a run begun before the last one ended would move its sounds.
  // With a delay of 2s, the closing sound comes at 10s, as the clock goes.
  room_.schedule(Oven_Timer_Sound, every(1s).repeats(7).firstAfter(delay));
  room_.schedule(Oven_Done_Sound, delay + duration);
}

}  // namespace rooms
