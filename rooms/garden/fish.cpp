// Four fish are netted one by one and tipped into a bowl. Once there is food in the pond, they are carried back.

#include "rooms/framework/carrier.h"
#include "rooms/framework/drop_job.h"
#include "rooms/garden/errands.h"
#include "rooms/garden/jobs.h"

namespace rooms::garden {
namespace {

constexpr Burst splash(Vec2 at, std::optional<Seconds> praiseAfter = {}) {
  return {.file = "cyanSplash.plist", .at = at, .z = 11, .sound = "splash_on_waterk.mp3", .praiseAfter = praiseAfter};
}

struct Catch {
  const char* sound;
  Vec2 netAt;
  Vec2 fishAt;
  Vec2 inBowl;
  Burst Splash_Particle;
};

constexpr std::array<Catch, 4> catches{{
    {.sound = "Germ_kill_4.mp3",
     .netAt = {655.2, 483.2},
     .fishAt = {561.6, 441.7},
     .inBowl = {176.4, 108.2},
     .Splash_Particle = splash({176.4, 88}, 0.25s)},
    {.sound = "germs_out_1.mp3",
     .netAt = {441.6, 655.3},
     .fishAt = {349.2, 609.4},
     .inBowl = {175.2, 58.6},
     .Splash_Particle = splash({175.2, 38.6}, 0.25s)},
    {.sound = "germs_out_2.mp3",
     .netAt = {266.4, 513.8},
     .fishAt = {178.8, 463.3},
     .inBowl = {254.4, 74.8},
     .Splash_Particle = splash({254.4, 54.8}, 0.25s)},
    {.sound = "germs_out_3.mp3",
     .netAt = {498, 357.9},
     .fishAt = {406.8, 317.3},
     .inBowl = {104.4, 77.5},
     .Splash_Particle = splash({104.4, 57.5}, 0.25s)},
}};

constexpr Vec2 scoop{-70, 70};
constexpr Vec2 hoopOffset{-120, -30};
/// From the net's place to its handle, where its hints start.
constexpr Vec2 netHandle{26, 30};
constexpr Vec2 bowlMiddle{155, 100};

class Netting : public GardenJob {
 public:
  explicit Netting(Scenery& scenery) : GardenJob(scenery) {
    swim();
    wriggle();
    Fish_Net_Hit.setRotation(35);
    emptyNet.returnWith(pond.Fish_Net_Top);
    room.onPress([this](Vec2 point) {
      if (fishHanging && !load.isInHand() && pond.Fish_Net_Back.contains(point)) load.pickUp();
    });
    room.onDrag([this](const Touch& touch) {
      if (load.isInHand()) carry(touch.point);
    });
    room.onProgress([this] {
      if (room.isAt(Step::FishInNet) && inBowl == catches.size()) finish();
    });
    room.onRelease([this] {
      if (load.isInHand()) letGo();
    });
  }

  void arrive(Seconds delay) override {
    net.run(wait(delay), slideIn(toTheLeft));
    Nodes{pond.Fish_Bowl, pond.Fish_Bowl_Water}.run(wait(delay), slideIn(toTheRight));
    Fish_Ring.run(showAfter(delay + 1s));
    // The net is held where its hoop meets the handle, and ends with the hoop over the purple fish.
    room.awaitDrag(delay + 1s, Step::FishNetWaiting, emptyNet.home() + netHandle,
                   pond.Pond_Fish[3].position() - hoopOffset);
  }

 private:
  void swim() const {
    const auto ringed = [this](std::size_t fish) { return Nodes{pond.Pond_Fish[fish], Fish_Ring[fish]}; };
    ringed(0).run(forever(moveTo(1s, {490.8, 497.7}), moveTo(1s, {490.8, 477.7})));
    ringed(1).run(forever(wait(0.4s), moveTo(1s, {288, 674.3}), moveTo(1s, {288, 654.3})));
    ringed(2).run(forever(moveTo(1s, {120.4, 521}), moveTo(1s, {100.4, 521})));
    ringed(2).run(forever(scaleTo(1s, 1.2), scaleTo(1s, 1)));
  }

  void wriggle() const {
    const Action away = moveBy(0.1s, {-10, 0});
    const Action back = moveBy(0.1s, {10, 0});
    pond.Net_Fish[0].run(forever(away, back));
    pond.Net_Fish[1].run(forever(away, back, wait(1s)));
    pond.Net_Fish.slice(2, 2).run(forever(away, wait(0.49s), back));
  }

  Sprite& fish() const { return pond.Net_Fish[netted]; }

  void scoopUp(std::size_t index) {
    netted = index;
    const Catch& caught = catches[index];
    play("Fessa_p8_water_movement2.mp3");
    play(caught.sound);
    net.run(hopTo(caught.netAt), moveBy(0.35s, scoop));
    pond.Pond_Fish[index].run(hideAfter(0.6s));
    fish().run(hopTo(caught.fishAt), moveBy(0.1s, {-20, 20}), show(), moveBy(0.25s, {-50, 50}));
    room.schedule(room.rendomsound, 0.85s);
    // From where the loaded net is held to where its hoop hangs over the middle of the bowl.
    room.hint().dragAfter(0.9s, caught.netAt + scoop + netHandle, bowlMiddle - hoopOffset);
    load.moveHome(0, caught.netAt + scoop);
    room.after(1s, [this] { fishHanging = true; });
  }

  void carry(Vec2 finger) {
    for (Node& half : net) half.setPosition(finger);
    fish().setPosition(finger + Vec2{-90, -40});
    Fish_Net_Hit.setPosition(finger + hoopOffset);
    if (Fish_Net_Hit.meets(pond.Fish_Bowl)) tipIntoBowl();
  }

  /// Only the flight home and its hint are stopped at the next pick-up: the fish wriggles on.
  void letGo() {
    const Vec2 Net_Fish_Home = catches[netted].fishAt + scoop;
    load.letGo();
    load.whileReturning(pond.Fish_Net_Top, flyTo(0.5s, catches[netted].netAt + scoop));
    load.whileReturning(fish(), flyTo(0.5s, Net_Fish_Home));
  }

  void tipIntoBowl() {
    fishHanging = false;
    load.putDown();
    ++inBowl;
    net.run(hopTo({487.2, 158.6}), wait(1s), moveTo(1s, emptyNet.home()));
    fish().stopActions();
    fish().run(hopTo({402, 113.6}), jumpTo(1s, catches[netted].inBowl, 200));
    room.playAfter(0.5s, onTargetSound);
    room.schedule(catches[netted].Splash_Particle, 1.5s);
    job.resumeAfter(2.5s);
    room.endEvent();
  }

  void finish() {
    room.setStep(Step::FishInBowl);
    net.run(wait(2.6s), slideOut(toTheRight));
    room.schedule(room.Etc_Method, 2.4s);
    room.stepAfter(2.6s, Step::FishNetLeaving);
    handOver(3.6s);
  }

  const PondCloseUp& pond = scenery.pond;
  Nodes net{pond.Fish_Net_Top, pond.Fish_Net_Back};
  /// A net with a fish in it is picked up and let go while the step stays the same.
  Carrier load{room, {{.held = pond.Fish_Net_Back}}, OnRelease::HintAgain};
  bool fishHanging = false;
  std::size_t netted = 0;
  std::size_t inBowl = 0;
  Sprites Fish_Ring = room.rings(placesOf(pond.Pond_Fish));
  Sprite& Fish_Net_Hit = room.hitBox(hitBoxesWaitAt, {1, 2}, toolZ);
  Tool emptyNet{room,
                {.waiting = Step::FishNetWaiting,
                 .held = pond.Fish_Net_Back,
                 .home = {613.6, 278.9},
                 .hitBox = {&Fish_Net_Hit, hoopOffset},
                 .riders = {{&pond.Fish_Net_Top}}}};
  DropJob job{emptyNet, Fish_Ring, [this](std::size_t index) { scoopUp(index); }, nullptr};
};

struct Homecoming {
  constexpr explicit Homecoming(Vec2 place)
      : at(place), Splash2_Particle(splash(place)), Splash2etc_Particle(celebration(place, 0.25)) {}

  Vec2 at;
  Burst Splash2_Particle;
  Burst Splash2etc_Particle;
};

constexpr std::array homecomings{Homecoming({110.4, 516.5}), Homecoming({291.6, 662.5}), Homecoming({343.2, 364.2}),
                                 Homecoming({490.8, 488.6})};

/// On the pink fish, which a touch there takes first of those in the bowl, clear of the purple fish's tail over it.
constexpr Vec2 fishBackHintStart{178, 72};

class FishBack : public GardenJob {
 public:
  explicit FishBack(Scenery& scenery) : GardenJob(scenery) {}

  void arrive(Seconds delay) override { room.awaitDrag(delay, Step::FishGoingBack, fishBackHintStart, {314.4, 604.8}); }

 private:
  Errands::Errand errand(std::size_t fish) {
    Sprite& Fish_Home_Ring = room.ring(homecomings[fish].at);
    return {pond.Net_Fish[fish], Fish_Home_Ring, catches[fish].inBowl};
  }

  void dive(std::size_t fish) {
    pond.Net_Fish[fish].run(hopTo(homecomings[fish].at, 1s));
    room.schedule(homecomings[fish].Splash2_Particle, 1s);
    room.schedule(homecomings[fish].Splash2etc_Particle, 1.5s);
  }

  void closePond() {
    room.setStep(Step::FishBack);
    Nodes{pond.Fish_Bowl, pond.Fish_Bowl_Water}.run(wait(0.5s), slideOut(toTheLeft));
    pond.Pond_Popup.closeAfter(1.5s);
    // Behind the close-up, the garden's pond is as clear as the close-up leaves it.
    scenery.lawn.Pond.setPicture("Bg_water_cleanpck.png");
    // These fish lie in the room, so they have to shrink with the close-up by themselves.
    pond.Net_Fish.run(wait(1.5s), together(shrinkAway(), moveTo(0.5s, screenCentre)));
    room.schedule(room.Etc_Method, 2s);
    room.hint().pointer().setZ(99);
    handOver(2.5s);
  }

  const PondCloseUp& pond = scenery.pond;
  Errands errands{room,
                  {.waiting = Step::FishGoingBack,
                   .errands = {errand(0), errand(1), errand(2), errand(3)},
                   .arrived = [this](std::size_t fish) { dive(fish); },
                   .done = [this] { closePond(); }}};
};

}  // namespace

std::unique_ptr<Job> makeNetting(Scenery& scenery) { return std::make_unique<Netting>(scenery); }
std::unique_ptr<Job> makeFishBack(Scenery& scenery) { return std::make_unique<FishBack>(scenery); }

}  // namespace rooms::garden
