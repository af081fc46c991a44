// The rabbit is soaped until it is all bubbles, rinsed, and blown dry.

#include "rooms/framework/rub_job.h"
#include "rooms/gate/jobs.h"

namespace rooms::gate {
namespace {

// Four batches of five make up the twenty places in dropPlaces, so this number and that list have
// to change together.
constexpr std::size_t dropsInBatch = 5;
constexpr Vec2 latherHome{620.4, 149.63};
constexpr Vec2 jetHome{586.8, 219.04};
constexpr Vec2 airHome{621.61, 418.8};

// The fields are initialised in the order they stand and before the constructor's body runs. So
// lather has to stand above soap, which carries it as a rider, and both are ready when the body
// wires them to the foam and the bar.
class Soap : public GateJob {
 public:
  explicit Soap(Scenery& scenery) : GateJob(scenery) {
    soap.showWhileHeld(lather, latherHome);
    rabbit.foam.raiseWith(soap, bar);
    whenFull(room, bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    room.playAfter(delay, whooshSound);
    scenery.tray.comeIn(delay, {dish, soap.held()});
    scenery.barPlate.comeIn(delay);
    room.awaitDrag(delay + 1s, Step::SoapWaiting, {622, 173}, {279.6, 515.61});
  }

 private:
  void finish() {
    soap.finish();
    rabbit.foam.wobbleInStep();
    rabbit.dirt.setOpacity(0);
    // The drops were built at scale 0 with the scenery. They outlast this job and the shower,
    // until Dryer retires them.
    startDripping(rabbit.drops);
    // Soap has no separate icon: the piece that is dragged is the one lying on the tray. It
    // therefore flies back to the dish and leaves with it, where Shower and Dryer put a held
    // picture away and send out an icon.
    soap.held().run(soap.flyHome());
    lather.run(flyTo(1s, latherHome), hide());
    scenery.tray.goOut(1s, {dish, soap.held()});
    scenery.barPlate.goOut(1s, bar);
    room.schedule(room.Etc_Method, 1s);
    handOver(2s);
  }

  RabbitCloseUp& rabbit = scenery.rabbit;
  Bar& bar = scenery.barPlate.addBar();
  Sprite& dish = room.sprite("Soap_Boxpck.png", {1120.4, 149.63}, onTray);
  Node& lather = room.hiddenEmitter("BrushBubblek.plist", latherHome, toolZ);
  // The soap is built at x 1120.4 and its home is 500 further left, at 620.4, which is its place
  // once the tray has come in.
  Tool soap{room,
            {.waiting = Step::SoapWaiting,
             .held = room.sprite("Soappck.png", {1120.4, 174.63}, onTray),
             .home = {620.4, 174.63},
             .hitBox = {&room.hitBox(hitBoxesWaitAt)},
             .riders = {{&lather}},
             .loop = onceWorking("soap_rubbing_new.mp3"),
             .onRelease = OnRelease::HintAgain}};
};

class Shower : public GateJob {
 public:
  explicit Shower(Scenery& scenery) : GateJob(scenery) {
    shower.showWhileHeld(jet, jetHome);
    scenery.rabbit.foam.rinseWith(shower, bar);
    whenFull(room, bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {icon});
    scenery.barPlate.comeIn(delay);
    room.awaitDrag(delay + 1s, Step::ShowerWaiting, {615, 142}, {296.4, 466.03});
  }

 private:
  void finish() {
    shower.finish();
    // These are the bubbles Soap raised: both jobs work on the one Foam in the scenery, so the
    // soaping has to come first.
    scenery.rabbit.foam.popAll();
    shower.putAway();
    jet.run(flyTo(1s, {308.4, 181.18}), hide());
    scenery.tray.goOut(1s, {icon, jet});
    scenery.barPlate.goOut(1s, bar);
    room.schedule(room.Etc_Method, 1s);
    handOver(2s);
  }

  Bar& bar = scenery.barPlate.addBar();
  Sprite& icon = room.sprite("Shower_thumbpck.png", {1120.4, 129.63}, onTrayFlipped);
  Sprite& head = room.sprite("Shower_usepck.png", {623.2, 149.63},
                             {.z = toolZ, .anchor = {0.5, 0.3}, .flipped = true, .hidden = true});
  Node& jet = room.hiddenEmitter("Shower_Particle.plist", jetHome, toolZ);
  Tool shower{room,
              {.waiting = Step::ShowerWaiting,
               .held = head,
               .icon = &icon,
               .home = head.position(),
               .hitBox = {&room.hitBox({3518.4, 612.48}, 2, hitBoxZ), {-100, -130}},
               .riders = {{&jet, {-40, 80}}},
               .loop = whileHeld("pour_water.mp3"),
               .onRelease = OnRelease::HintAgain}};
};

// Unlike the other two jobs, this one does its own rubbing. Each drag is tested against one zone
// on the rabbit, and progress on the bar is turned into drops that vanish.
class Dryer : public GateJob {
 public:
  explicit Dryer(Scenery& scenery) : GateJob(scenery) {
    dryer.onPickUp([this] {
      air.show();
      play("machine_button.mp3");
    });
    dryer.onDrag([this](const Touch&) {
      if (rub(dryer, zone, 1, bar)) dryDrops();
    });
    // The air is hidden before it moves, so the stream is not seen sliding back to its home.
    dryer.onLetGo([this] { dryer.whileReturning(air, sequence(hide(), moveTo(0.5s, airHome))); });
    whenFull(room, bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {icon});
    scenery.barPlate.comeIn(delay);
    // The hint ends with the dryer's mouth, far to the left of the finger, on the wet rabbit.
    room.awaitDrag(delay + 1s, Step::DryerWaiting, {561.6, 100.96}, {565.2, 425.1});
  }

 private:
  /// Each quarter of the bar takes one batch.
  void dryDrops() {
    // The cast drops the fraction: at 60 percent, 60 / 25 gives 2 batches, so drops 0 to 9 go, and
    // at 100 percent all 20. The slice starts at the first drop each time, so drops retired
    // earlier are handed over again.
    const auto batches = static_cast<std::size_t>(bar.percent() / 25);
    retire(scenery.rabbit.drops.slice(0, batches * dropsInBatch));
  }

  void finish() {
    dryer.finish();
    zone.setOpacity(0);
    air.run(hide(), moveTo(1s, airHome));
    dryer.putAway();
    scenery.tray.goOut(1s, {icon});
    scenery.barPlate.goOut(1s, bar);
    room.schedule(room.Etc_Method, 1s);
    handOver(2s);
  }

  // The end of the hint is worked out from this place and the hit box's offset: 565.2 - 210 =
  // 355.2 and 425.1 - 15 = 410.1. Move the zone or the offset and the hint in arrive has to
  // follow.
  Sprite& zone = room.hitBox({355.2, 410.14}, {3, 10}, hitBoxZ);
  Bar& bar = scenery.barPlate.addBar();
  Sprite& icon = room.sprite("Glower_thumbpck.png", {1120.4, 129.63}, onTrayFlipped);
  Sprite& blower = room.sprite("Glower_usepck.png", {620.4, 129.63}, {.z = toolZ, .flipped = true, .hidden = true});
  Node& air = room.hiddenEmitter("Dryer.plist", airHome, toolZ);
  Tool dryer{room,
             {.waiting = Step::DryerWaiting,
              .held = blower,
              .icon = &icon,
              .home = blower.position(),
              .hitBox = {&room.hitBox(hitBoxesWaitAt), {-210, -15}},
              .riders = {{&air, {-90, -25}}},
              .loop = whileHeld("dryer.mp3")}};
};

}  // namespace

// The jobs keep references into the scenery, so it must outlive them.
std::unique_ptr<Job> makeSoap(Scenery& scenery) { return std::make_unique<Soap>(scenery); }
std::unique_ptr<Job> makeShower(Scenery& scenery) { return std::make_unique<Shower>(scenery); }
std::unique_ptr<Job> makeDryer(Scenery& scenery) { return std::make_unique<Dryer>(scenery); }

}  // namespace rooms::gate
