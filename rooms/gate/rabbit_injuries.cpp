// Ointment is dripped on the rabbit's three scrapes, and the cotton wipes them away.

#include "rooms/framework/drop_job.h"
#include "rooms/framework/rub_job.h"
#include "rooms/gate/jobs.h"

namespace rooms::gate {
namespace {

// The drop starts about 69 to the left of the bottle's place and 24 below it, where the tipped
// bottle lets it go. If one point is moved, the other must move with it.
struct Injury {
  Vec2 pourAt;
  Vec2 dropAt;
  Burst Injury_Particle;
};

// The order is that of the rings and of the rabbit's ointment, injuries and hand markers, which
// are all picked by the same index.
constexpr std::array<Injury, 3> injuries{{
    {{384, 584.1}, {315.6, 560.6}, celebration({312, 447.1}, 0.25)},
    {{572.4, 639.1}, {502.8, 614.7}, celebration({502.8, 503.9}, 0.25)},
    {{318, 649}, {248.4, 623.7}, celebration({248.4, 520.1}, 0.25)},
}};

// Each hint starts on its tool on the tray.
constexpr Vec2 bottleHintFrom{622, 139};
constexpr Vec2 cottonHintFrom{634, 124};
constexpr Vec2 hintTo{471.6, 471.44};

// The drop job calls treat for the scrape whose ring was reached, and finish after the last one.
// The ointment stays on the rabbit for the cotton job to wipe away.
class Ointment : public GateJob {
 public:
  explicit Ointment(Scenery& scenery) : GateJob(scenery) {}

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {icon});
    rings.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, Step::BottleWaiting, bottleHintFrom, hintTo);
  }

 private:
  void treat(const Injury& injury, Node& ointment) {
    // The bottle is tipped by 0.5s, held for two seconds and home at 3.5s, when the icon takes its
    // place on the tray again.
    bottle.held().run(together(hopTo(injury.pourAt), rotateTo(0.5s, -90)), wait(2s),
                      together(bottle.flyHome(), rotateTo(1s, 0)), hide());
    icon.run(showAfter(3.5s));
    drip(room, drop, injury.dropAt, 2);
    // The two drops end their falls at about 1.5s and 2.5s. Each starts one half of the growth, so
    // the ointment is at half size at 2.5s and full at 3.5s.
    ointment.run(wait(1.5s), scaleTo(1s, 0.5), scaleTo(1s, 1));
    room.schedule(injury.Injury_Particle, 3s);
    job.resumeAfter(4s);
  }

  void finish() {
    room.setStep(Step::InjuriesTreated);
    scenery.tray.goOut(4s, {icon});
    room.playAfter(4s, putBackSound);
    // A tenth of a second after the resume that treat schedules for 4s, so the step set above
    // holds in the end.
    room.stepAfter(4.1s, Step::InjuriesTreated);
    handOver(5s);
  }

  Sprites rings = room.rings({{313.2, 449.8}, {501.6, 509.3}, {247.2, 522.82}});
  Sprite& icon = room.sprite("liquid_Thumbpck.png", {1120.4, 159.63}, onTrayFlipped);
  Tool bottle{room,
              {.waiting = Step::BottleWaiting,
               .held = room.sprite("Bottle_usepck.png", {620.4, 159.63}, notYetHeld),
               .icon = &icon,
               .home = {620.4, 159.63}}};
  Sprite& drop = room.sprite("Droppppck.png", {620.4, 129.63}, notYetHeld);
  DropJob job{bottle, rings, [this](std::size_t index) { treat(injuries[index], scenery.rabbit.ointment[index]); },
              [this] { finish(); }};
};

// The rubbing itself is left to the RubJob, which works on three spots and one bar. This class
// supplies the spots and clears up when the bar is full.
class Cotton : public GateJob {
 public:
  explicit Cotton(Scenery& scenery) : GateJob(scenery) {
    cotton.onDrag([this](const Touch&) { cotton.tip().show(); });
    whenFull(room, bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {icon});
    scenery.barPlate.comeIn(delay);
    room.playAfter(delay, arrivalSound);
    hands.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, Step::CottonWaiting, cottonHintFrom, hintTo);
  }

 private:
  // Ties together what belongs to one scrape: the ointment, the burst, the injury and the hand
  // marker. It hands out the addresses of the last two, so the hands must be built before the
  // spots and live as long as they do.
  RubJob::Spot spot(std::size_t index, Vec2 burstAt) {
    return {scenery.rabbit.ointment[index], spotless(burstAt, 0.25), &scenery.rabbit.injuries[index], &hands[index]};
  }

  // The tool is finished and the spots are cleared first, so no rubbing goes on while the cotton,
  // the tray and the bar leave.
  void finish() {
    cotton.finish();
    spots.clearSpots();
    retire(hands.slice(0, 2));  // the third goes with its spot's last burst
    cotton.putAway();
    scenery.tray.goOut(1s, {icon});
    scenery.barPlate.goOut(1s, bar);
    room.cueToolChange();
    handOver(2s);
  }

  Sprites hands = room.handMarkers({{360, 491.27}, {543.6, 544.45}, {296.4, 554.37}});
  Bar& bar = scenery.barPlate.addBar();
  Sprite& icon = room.sprite("Rui_Thumbpck.png", {1120.4, 129.63}, onTrayFlipped);
  Tool cotton{room,
              {.waiting = Step::CottonWaiting,
               .held = room.sprite("Ruipck.png", {620.4, 129.63}, {.z = toolZ, .flipped = true, .hidden = true}),
               .icon = &icon,
               .home = {620.4, 129.63},
               .hitBox = {&room.hitBox(hitBoxesWaitAt), {-40, -20}},
               .loop = onceWorking("towel12.mp3")}};
  RubJob spots{cotton, bar, {spot(0, {312, 450.7}), spot(1, {494.4, 505.7}), spot(2, {242.4, 515.6})}};
};

}  // namespace

std::unique_ptr<Job> makeOintment(Scenery& scenery) { return std::make_unique<Ointment>(scenery); }
std::unique_ptr<Job> makeCotton(Scenery& scenery) { return std::make_unique<Cotton>(scenery); }

}  // namespace rooms::gate
