// The spray wets the window until water runs down it, and the towel wipes it dry and clean.

#include "rooms/framework/puffing_spray.h"
#include "rooms/framework/rub_job.h"
#include "rooms/gate/jobs.h"

namespace rooms::gate {
namespace {

// Index 0 is the left pane and 1 the right one in this list and in those for hands, bursts and
// dust.
const Places spotPlaces{{321.6, 494.87}, {441.6, 493.97}};
const Places handPlaces{{369.6, 573.3}, {505.2, 569.69}};
constexpr std::array spotBursts{spotless({322.8, 492.2}, 0.25), spotless({436.8, 494}, 0.25)};
constexpr std::array Drop_Particle{effect("Water_Drop.plist", {322.8, 517.4}, 11),
                                   effect("Water_Drop.plist", {438, 519.2}, 11)};
constexpr Vec2 cloudHome{325.2, 228.06};

// The spray wets two spots on the glass and leaves water running for the towel. It clears no dust:
// its spots name none, while those of Towel do.
class Spray : public GateJob {
 public:
  explicit Spray(Scenery& scenery) : GateJob(scenery) {
    // The tip comes up with the hand markers in arrive and is needed only until the first drag.
    // Later drags hide it again, which changes nothing.
    room.onDrag([this](const Touch&) { spray.tool.tip().hide(); });
    whenFull(room, bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    scenery.closeUpTray.comeIn(delay, {bottle});
    scenery.barPlate.comeIn(delay);
    Nodes{hands[0], hands[1], spray.tool.tip()}.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, Step::SprayWaiting, {346.8, 132.5}, {381.6, 466});
  }

 private:
  void finish() {
    spray.finish();
    spots.clearSpots();
    retire(hands);
    cloud.run(flyTo(1s, cloudHome), slideOut({900, 0}));
    // Both pictures of the bottle leave with the tray, since either may be the one in sight.
    scenery.closeUpTray.goOut(1s, {bottle, pressed});
    scenery.barPlate.goOut(1s, bar);
    room.cueToolChange();
    room.after(0.01s, [this] {
      // The bursts are kept in the scenery and not in this job, because it is Towel that retires
      // them.
      for (const Burst& drops : Drop_Particle) scenery.window.runningWater.add(room.burst(drops));
    });
    handOver(2s);
  }

  Sprites hands = room.handMarkers(handPlaces);
  Sprites zones = room.hitBoxes(spotPlaces, {2, 4}, zoneZ);
  Bar& bar = scenery.barPlate.addBar();
  Node& cloud = room.hiddenEmitter("cleaningSpray.plist", cloudHome, toolZ);
  Sprite& bottle = room.sprite("Spray1pck.png", {1123.2, 146.93}, onTray);
  Sprite& pressed = room.sprite("Spray2pck.png", {373.2, 146.93}, notYetHeld);
  // The close-up tray moves things 750 to the left, so the bottle built at x 1123.2 has its home
  // at 373.2.
  PuffingSpray spray{room,
                     {.waiting = Step::SprayWaiting,
                      .bottle = bottle,
                      .pressed = pressed,
                      .mist = cloud,
                      .home = {373.2, 146.93},
                      .mistHome = cloudHome,
                      .hitBox = {&room.hitBox({4694.8, 633.69}, 1, hitBoxZ), {-125, 85}},
                      .mistOffset = {-35, 85}}};
  // This takes references or pointers to the tool, the bar, the zones and the hands, so it has to
  // be declared after them.
  RubJob spots{spray.tool,
               bar,
               {{.zone = zones[0], .burst = spotBursts[0], .hand = &hands[0]},
                {.zone = zones[1], .burst = spotBursts[1], .hand = &hands[1]}}};
};

class Towel : public GateJob {
 public:
  explicit Towel(Scenery& scenery) : GateJob(scenery) {
    // This runs on each progress report, so the water goes at the first one that finds the bar at
    // 10 percent or more, and not at exactly 10.
    room.onProgress([this] {
      if (bar.percent() >= 10) retire(runningWater);
    });
    whenFull(room, bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    scenery.closeUpTray.comeIn(delay, {icon});
    scenery.barPlate.comeIn(delay);
    hands.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, Step::TowelWaiting, {346.8, 102.5}, {291.6, 466});
  }

 private:
  void finish() {
    towel.finish();
    spots.clearSpots();
    retire(hands);
    towel.putAway();
    scenery.closeUpTray.goOut(1s, {icon});
    scenery.barPlate.goOut(1s, bar);
    // These are the small crack and dust on the castle wall. They go now, while the close-up still
    // covers them, so the window is whole when it closes at 2 s; the job hands over half a second
    // after that.
    scenery.mess.windowCrack.hide();
    scenery.mess.windowDust.hide();
    scenery.window.closeUp.closeAfter(2s);
    room.cueToolChange();
    room.schedule(room.Etc_Method, 2.5s);
    handOver(2.5s);
  }

  // A reference, not a copy: Spray adds the drops only when it finishes, and they have to be found
  // here afterwards.
  Nodes& runningWater = scenery.window.runningWater;
  Sprites hands = room.handMarkers(handPlaces);
  Sprites zones = room.hitBoxes(spotPlaces, {2, 4}, zoneZ);
  Bar& bar = scenery.barPlate.addBar();
  Sprite& icon = room.sprite("towel_thumbpck.png", {1120.4, 129.63}, onTray);
  Tool towel{room,
             {.waiting = Step::TowelWaiting,
              .held = room.sprite("Towel_usepck.png", {362.4, 124.39}, notYetHeld),
              .icon = &icon,
              .home = {362.4, 124.39},
              .hitBox = {&room.hitBox({4694.8, 633.69}, 1, hitBoxZ)},
              .loop = onceWorking("towel12.mp3")}};
  // The spots keep pointers into this list, so it must stay as it is while the towel works.
  const Sprites& dust = scenery.window.dust;
  RubJob spots{
      towel, bar, {{zones[0], spotBursts[0], &dust[0], &hands[0]}, {zones[1], spotBursts[1], &dust[1], &hands[1]}}};
};

}  // namespace

std::unique_ptr<Job> makeSpray(Scenery& scenery) { return std::make_unique<Spray>(scenery); }
std::unique_ptr<Job> makeTowel(Scenery& scenery) { return std::make_unique<Towel>(scenery); }

}  // namespace rooms::gate
