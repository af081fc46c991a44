// The axe chops the grass into a river bed. Three digs open a hole in it, and a rabbit looks out.

#include "rooms/framework/rub_job.h"
#include "rooms/gate/jobs.h"

namespace rooms::gate {
namespace {

constexpr Burst AxeParticle_Method{
    .file = "Axe_Particle1.plist", .at = {-120, 0}, .z = 15, .secondFile = "Axe_Particle3.plist"};

// Rubbing the zone with the axe fills the bar and brings in the grass overlay. Each drag for which
// rub reports true raises the overlay's opacity by one, and finish sets it to 255, so the end
// picture does not depend on how many drags counted.
class Axe : public GateJob {
 public:
  explicit Axe(Scenery& scenery) : GateJob(scenery) {
    // One swing takes a second, half out and half back. It runs without end, so whatever ends the
    // drag must stop it.
    axe.onPickUp([this] { axe.held().run(forever(rotateTo(0.5s, 30), rotateTo(0.5s, 0))); });
    axe.onDrag([this](const Touch&) {
      if (rub(axe, zone, 1, bar)) grassOverlay.setOpacity(grassOverlay.opacity() + 1);
    });
    axe.onLetGo([this] { stopSwinging(); });
    whenFull(room, bar, [this] { finish(); });
  }

  // With a delay of 2s the plate is called in at 1.5s, the axe starts to slide at 2s and the hint
  // comes at 3s.
  void arrive(Seconds delay) override {
    // The plate is back in its place half a second before the axe.
    scenery.barPlate.comeIn(delay - 0.5s);
    axe.held().run(wait(delay), slideIn(toTheLeft));
    // The hint starts on the axe's handle, not on the grass below it.
    room.awaitDrag(delay + 1s, Step::AxeWaiting, {650, 93.2}, {318, 87.44});
  }

 private:
  // Stopping the actions leaves the axe at whatever angle the swing had reached, so a very short
  // turn brings it back to 0.
  void stopSwinging() {
    axe.held().stopActions();
    axe.held().run(rotateTo(0.01s, 0));
  }

  void finish() {
    axe.finish();
    zone.setOpacity(0);
    grassOverlay.setOpacity(255);
    // This has to come before the flight home is started, because it stops whatever actions the
    // axe is running. The 0.01s wait below then lets the turn back to 0 end first.
    stopSwinging();
    axe.held().run(wait(0.01s), axe.flyHome(), slideOut(toTheRight));
    scenery.barPlate.goOut(1s, bar);
    room.schedule(room.Etc_Method, 1s);
    handOver(2s);
  }

  Sprite& grassOverlay = scenery.ground.grassOverlay;
  Sprite& zone = room.hitBox({296.4, 109.07}, {12, 2}, hitBoxZ);
  Bar& bar = scenery.barPlate.addBar();
  Tool axe{room,
           {.waiting = Step::AxeWaiting,
            .held = room.sprite("Axe_use5pck.png", {1199.6, 63.1}, {.z = toolZ, .anchor = {0.9, 0.1}}),
            .home = {699.6, 63.1},
            .hitBox = {&room.hitBox({3397.2, 120.79}, 1, hitBoxZ), {-120, 0}},
            .loop = whileHeld("Axe.mp3"),
            .dust = &AxeParticle_Method,
            .onRelease = OnRelease::HintAgain}};
};

// One row for each dig: the step in which the shovel is waited for, where it tips its load, and
// the dust that rises there.
struct Dig {
  Step waiting;
  Vec2 unloadAt;
  Burst Shovel_Particle;
};

// A row's index also picks the hole, the peeking rabbit and the heap in the scenery, so the order
// here must match theirs.
constexpr std::array<Dig, 3> digs{{
    {Step::FirstDigWaiting, {508, 247.89}, effect("dust.plist", {456.4, 128}, 12)},
    {Step::SecondDigWaiting, {412, 206.42}, effect("dust.plist", {352, 88.3}, 12)},
    {Step::ThirdDigWaiting, {527.2, 173.97}, effect("dust.plist", {485.2, 55.9}, 12)},
}};

constexpr Look shovelLook{.z = toolZ, .anchor = {0.6, 0.4}, .rotation = -25, .flipped = true, .hidden = true};

// The three digs share one shovel and one ring. Reaching the ring runs dig, which plays about five
// seconds of animation and then either waits for the next dig or, after the third, goes on to
// meetRabbit.
class Hole : public GateJob {
 public:
  explicit Hole(Scenery& scenery) : GateJob(scenery) {
    shovel.onReach(ring, [this] { dig(); });
  }

  void arrive(Seconds delay) override {
    // The panel is up after 0.1s and only then does the icon slide for 0.9s, so both are in place
    // when the hint comes at delay + 1s. meetRabbit lowers the panel by the same 200.
    scenery.tray.panel.run(wait(delay), moveBy(0.1s, {0, 200}));
    scenery.tray.carry({icon}, sequence(wait(delay + 0.1s), slideIn(toTheLeft, 0.9s)));
    awaitDig(delay + 1s);
  }

 private:
  // Reads the table at the current count, so it may only be called while a dig is left.
  void awaitDig(Seconds delay) {
    shovel.waitAt(digs[dug].waiting);
    ring.run(showAfter(delay));
    // The hint ends with the blade on the ring, which is where the shovel hits it, and its glove on the screen.
    room.awaitDrag(delay, digs[dug].waiting, {623.9, 346.9}, {291.2, 139.32});
  }

  /// The empty and the loaded shovel make the same trip, and show in turn.
  Action trip(const Action& loaded, const Action& emptied) const {
    // Counting half a second for the hop, the load is taken at 1.5s, the heap is reached at 3s,
    // the shovel is empty at 3.5s and home at 5s. The delays in dig follow these times, so a
    // change here needs a change there. The last turn returns to the -25 of shovelLook, ready for
    // the next trip.
    return sequence(hopTo({277.6, 101.86}), moveBy(0.5s, {30, 30}), moveBy(0.5s, {-30, -30}), loaded, wait(0.5s),
                    moveTo(1s, digs[dug].unloadAt), rotateTo(0.5s, -90), emptied, rotateTo(0.5s, -25),
                    backOut(moveTo(1s, shovel.home())), hide());
  }

  void dig() {
    const Ground& ground = scenery.ground;
    ring.hide();
    // The first picture is the empty shovel: it vanishes when the load is taken and returns when
    // it is tipped out. The second does the reverse, so one of the two is seen at a time.
    shovels[0].run(trip(hide(), show()));
    shovels[1].run(trip(show(), hide()));
    icon.run(showAfter(5s));
    Nodes{ground.holes[dug], ground.peekingRabbit[dug]}.run(showAfter(1.5s));
    // The earlier hole goes at the moment the new one appears. The first dig has none before it,
    // and without the test the unsigned index 0 - 1 would wrap round.
    if (dug > 0) Nodes{ground.holes[dug - 1], ground.peekingRabbit[dug - 1]}.run(hideAfter(1.5s));
    ground.heaps[dug].run(showAfter(3s));
    room.schedule(Shovel_Sound, every(1.5s).repeats(1).firstAfter(1s));
    room.schedule(room.Etc_Method, 2.5s);
    room.schedule(digs[dug].Shovel_Particle, 3s);
    // Everything above uses the index of the dig just made, everything below that of the next.
    // After the third dig the count is 3, one past the table, so this must return before awaitDig
    // reads it.
    if (++dug == digs.size()) return meetRabbit();
    room.schedule(Rabbit_Sound, 1.5s);
    awaitDig(5s);
  }

  void meetRabbit() {
    scenery.tray.goOut(5s, {icon});
    scenery.tray.panel.run(wait(6s), moveBy(0.5s, {0, -200}));
    scenery.rabbit.closeUp.openAfter(6s);
    // This goes on through the jobs that follow, until the carrot job unschedules the same cue.
    room.schedule(Rabbit_Sound, every(8s).repeats(499));
    handOver(6.5s);
  }

  // Digs made so far, and so also the index of the one being waited for.
  std::size_t dug = 0;
  Sprite& ring = room.ring({221.2, 79.32});
  Sprite& icon = room.sprite("handel_Thumb5pck.png", {1120.4, 349.63}, onTrayFlipped);
  // The shovel's setup below takes references to these pictures and to the icon, so they must be
  // declared before it.
  Sprites shovels = room.family("handel_0%dpck.png", Places(2, {643.2, 346.93}), shovelLook);
  Tool shovel{room,
              {.waiting = Step::FirstDigWaiting,
               .held = shovels[0],
               .icon = &icon,
               .home = {620.4, 349.63},
               .hitBox = {&room.hitBox(hitBoxesWaitAt), {-70, -60}},
               .riders = {{&shovels[1]}},
               .onRelease = OnRelease::HintAgain}};
};

}  // namespace

std::unique_ptr<Job> makeAxe(Scenery& scenery) { return std::make_unique<Axe>(scenery); }
std::unique_ptr<Job> makeHole(Scenery& scenery) { return std::make_unique<Hole>(scenery); }

}  // namespace rooms::gate
