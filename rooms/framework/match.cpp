/*
 * Runs two tools over one stick: a cold match that only has to reach the ring, and a burning one
 * that carries the flame. Reaching the ring calls `strike`, which leaves the stick at the burning
 * tool's home, shows the flame and tells the owner. The owner then calls `offerFlame`, and
 * `lightWick` at the end.
 */
#include "rooms/framework/match.h"

namespace rooms {

// Both tools refer to the sprites, which are therefore declared, and so built, before them.
Match::Match(StepRoom& room, Setup setup)
    : box(room.sprite("fire_stick01pck.png", setup.layout.boxParkedAt, onTray)),
      stick(room.sprite("fire_stick02pck.png", setup.layout.stickParkedAt, onTray)),
      flame(room.hiddenEmitter("candleFire.plist", setup.layout.flameHome, toolZ)),
      ring(room.ring(setup.layout.ringAt, 14)),
      burning(room, {.waiting = setup.burningWaiting,
                     .held = stick,
                     .home = {518.8, 96.6},
                     .hitBox = {&room.hitBox(setup.layout.burningHeadWaitsAt), {-55, 60}},
                     .riders = {{&flame, {-40, 45}}},
                     .onRelease = setup.onBurningRelease}),
      cold_(room, {.waiting = setup.coldWaiting,
                   .held = stick,
                   .home = setup.layout.stickHome,
                   .hitBox = {&room.hitBox(setup.layout.coldHeadWaitsAt), {-80, 60}},
                   .onRelease = OnRelease::HintAgain}),
      struck_(std::move(setup.struck)) {
  cold_.onReach(ring, [this] { strike(); });
  burning.returnWith(flame, setup.layout.flameHome);
}

void Match::offerFlame(const Nodes& targets, Vec2 hintTo) const {
  targets.run(showAfter(2s));
  // The hint takes the lit match by its stick, below the flame, where it rests after the strike.
  burning.room().awaitDrag(2s, burning.waitingStep(), {505.2, 115.4}, hintTo);
}

void Match::lightWick() const {
  stick.run(hopTo({444, 694.1}));
  flame.run(hopTo({404.4, 731.7}));
  // The wait runs beside the half-second hops, so match and flame stay at the wick for a second
  // before they leave with the box.
  Nodes{stick, flame, box}.run(wait(1.5s), backOut(moveBy(1s, toTheRight)));
}

void Match::strike() {
  cold_.room().playAfter(0.5s, "fire_rubbing_with_sparks1.mp3");
  // The stroke ends at 418.8 + 100 = 518.8, the home of `burning`. Hop and stroke take half a
  // second each, so the flame shows just as the stick comes to rest; change one and the others
  // must follow.
  stick.run(hopTo({418.8, 96.6}), backInOut(moveBy(0.5s, {100, 0})));
  flame.run(showAfter(1s));
  struck_();
}

}  // namespace rooms
