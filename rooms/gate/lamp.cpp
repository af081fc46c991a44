// A tap opens the lamp. It is filled with oil and lit with a match, the torches light with it, and the room is done.

#include "rooms/framework/match.h"
#include "rooms/gate/jobs.h"

namespace rooms::gate {
namespace {

// The way from the parked places to the homes: the stick goes from 1407 to 657 and the bottle from
// 1125.6 to 375.6. If this changes, those places must change too.
constexpr Vec2 inward{-750, 0};
constexpr Match::Layout matchLayout{.boxParkedAt = {1154.4, 183.89},
                                    .stickParkedAt = {1407, 131.61},
                                    .stickHome = {657, 131.61},
                                    .flameHome = {477.6, 144.87},
                                    .ringAt = {390, 132.51},
                                    .coldHeadWaitsAt = {3393.6, 545.35},
                                    .burningHeadWaitsAt = {3266.4, 537.24}};

// The tap on the lamp opens its close-up and brings the bottle in. Carrying the bottle to the oil
// then pours it, and the job hands over when the bottle has left again.
class Oil : public GateJob {
 public:
  explicit Oil(Scenery& scenery) : GateJob(scenery) {
    room.onTap(Step::LampWaiting, room.hitBox({661.2, 865.35}, {2, 4}), [this] { open(); });
    // The stopper is off while the bottle is carried. If the bottle is let go too early, the
    // stopper comes back half a second into its return.
    bottle.onPickUp([this] { stopper.hide(); });
    bottle.onLetGo([this] { bottle.whileReturning(stopper, showAfter(0.5s)); });
    bottle.onReach(scenery.lamp.oil, [this] { pour(); });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::LampWaiting, {660, 963.6}); }

 private:
  void open() {
    scenery.lamp.closeUp.openOnTap();
    room.playAfter(0.5s, whooshSound);
    Nodes{bottle.held(), stopper}.run(wait(0.5s), slideIn(inward));
    room.awaitDrag(1.5s, Step::OilWaiting, {346.8, 78.4}, {357.6, 722.9});
  }

  void pour() {
    // The bottle is tipped by 0.5s, held for four seconds, and home and upright at 5.5s. The
    // stopper reappears at that moment and slides out along with it.
    bottle.held().run(together(hopTo({474, 856.3}), rotateTo(0.5s, -90)), wait(4s),
                      together(bottle.flyHome(), rotateTo(1s, 0)), slideOut(-inward));
    stopper.run(showAfter(5.5s), slideOut(-inward));
    // Four drops of one second each, from 0.5s to 4.5s, fill just the time the bottle is tipped.
    drip(room, drop, {404.4, 831.9}, 4);
    scenery.lamp.oil.run(wait(1.5s), scaleTo(4s, 1));
    room.schedule(room.Etc_Method, 5s);
    handOver(6.5s);
  }

  Tool bottle{room,
              {.waiting = Step::OilWaiting,
               .held = room.sprite("Bottle_up01pck.png", {1125.6, 110.87}, onTray),
               .home = {375.6, 110.87},
               .onRelease = OnRelease::HintAgain}};
  Sprite& stopper = room.sprite("Bottle_up02pck.png", {1125.6, 193.39}, onTray);
  Sprite& drop = room.sprite("Droppppck.png", {620.4, 129.63}, notYetHeld);
};

// The match is used in two stages. The stick is first lit at the match's own ring, then catchFire
// offers the flame to the lamp's ring, and light ends the room.
class Fire : public GateJob {
 public:
  explicit Fire(Scenery& scenery) : GateJob(scenery) {
    match.burning.onReach(lampRing, [this] { light(); });
    // The burning sound is started in light and has no end there, so leaving the room has to stop
    // it.
    room.onLeaving([this] { room.unschedule(match.FireBurning_Sound); });
  }

  void arrive(Seconds delay) override {
    Nodes{match.box, match.stick}.run(wait(delay), slideIn(inward));
    // The hint takes the match by its stick, where it lies on the tray beside the box.
    room.awaitDrag(delay + 1s, Step::StickWaiting, {672, 113.2}, {355.2, 102.8});
  }

 private:
  void catchFire() {
    // The first ring has done its work and is moved out of reach, leaving the lamp's ring as the
    // target.
    match.ring.setPosition(farAway);
    // The flame, up and to the left of the finger, ends on the ring.
    match.offerFlame({lampRing}, {455.8, 674.6});
  }

  void light() {
    lampRing.hide();
    // Hiding changes only what is seen. Moving the ring as well takes away the place where the
    // flame could meet it again.
    lampRing.setPosition(farAway);
    match.lightWick();
    scenery.lamp.flame.run(showAfter(1s));
    room.schedule(match.FireBurning_Sound, 1s);
    scenery.castle.torchFlames.show();

    // The last job hands over to no other. The close-up shuts at 3.5s, the ending is asked for at
    // 4s, and Done is set at 5.1s.
    scenery.lamp.closeUp.closeAfter(3.5s);
    room.endAfter(4s);
    room.stepAfter(5.1s, Step::Done);
  }

  Sprite& lampRing = room.ring({400.8, 734.65});
  Match match{room, Match::forWick(matchLayout, Step::StickWaiting, Step::FlameWaiting, [this] { catchFire(); })};
};

}  // namespace

std::unique_ptr<Job> makeOil(Scenery& scenery) { return std::make_unique<Oil>(scenery); }
std::unique_ptr<Job> makeFire(Scenery& scenery) { return std::make_unique<Fire>(scenery); }

}  // namespace rooms::gate
