/*
 * Builds a match, brings it in with its box and strikes it on the ring. One stick serves two
 * tools: the cold one, which has to reach the ring, and the burning one, which takes over once it
 * is struck.
 */
#include "rooms/bathroom/match.h"

#include "rooms/bathroom/jobs.h"

namespace rooms::bathroom {

// Members are initialised in the order the class declares them: burning reads setup, so it must
// come before setup_, which moves from it, and cold_ reads setup_, so it must come after.
Match::Match(StepRoom& room, Setup setup)
    : box(room.sprite("fire_stick01pck.png", {904.4, 183.9}, onTray)),
      stick(room.sprite("fire_stick02pck.png", {-388.4, 131.6}, onTray)),
      flame(room.hiddenEmitter("candleFire.plist", flameHome, toolZ)),
      burning(room, {.waiting = setup.burningWaiting,
                     .held = stick,
                     .home = {518.8, 96.6},
                     .hitBox = {&room.hitBox({3266.4, 537.2}), {-55, 60}},
                     .riders = {{&flame, {-40, 45}}},
                     .onRelease = setup.onBurningRelease}),
      room_(room),
      setup_(std::move(setup)),
      ring_(room.ring({390, 132.5}, 14)),
      cold_(room, {.waiting = setup_.coldWaiting,
                   .held = stick,
                   .home = {111.6, 131.6},
                   .hitBox = {&room.hitBox({3393.6, 545.4}), {-80, 60}},
                   .onRelease = OnRelease::HintAgain}) {
  cold_.onReach(ring_, [this] { strike(); });
  burning.returnWith(flame, flameHome);
}

void Match::comeIn(Seconds delay, Vec2 hintFrom, Vec2 hintTo) {
  stick.run(wait(delay), slideIn(toTheRight));
  box.run(wait(delay), slideIn(toTheLeft));
  ring_.run(showAfter(delay + 1s));
  room_.awaitDrag(delay + 1s, setup_.coldWaiting, hintFrom, hintTo);
}

void Match::strike() {
  retire(ring_);
  room_.playAfter(0.5s, "fire_rubbing_with_sparks1.mp3");
  room_.schedule(setup_.fireSound, 1s);
  // The hop ends at x = 418.8 and the stroke adds 100, which leaves the stick at {518.8, 96.6},
  // the burning tool's home.
  stick.run(hopTo({418.8, 96.6}), backInOut(moveBy(0.5s, {100, 0})));
  flame.run(showAfter(1s));
  setup_.struck();
}

}  // namespace rooms::bathroom
