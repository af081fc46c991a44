// The shaper levels the three heaps of soil. Then the river comes, and a crocodile with it.

#include "rooms/framework/drop_job.h"
#include "rooms/gate/jobs.h"

namespace rooms::gate {
namespace {

constexpr Cue Watermovement_Sound{"Fessa_p8_water_movement2.mp3"};

struct Heap {
  Vec2 shaperAt;
  Burst ShaperDust_Particle;
};

// The entries stand in the same order as ground.heaps and the rings, since one index serves all
// three. The last numbers are layers that interleave with those set at pick-up: dust 2, heap 3,
// dust 4, heap 5, dust 6.
constexpr std::array<Heap, 3> heaps{{
    {{487.6, 276.7}, effect("Mati_Particle.plist", {456.4, 129.8}, 2)},
    {{383.2, 229.9}, effect("Mati_Particle.plist", {355.6, 82.9}, 4)},
    {{514, 199.2}, effect("Mati_Particle.plist", {485.2, 46.9}, 6)},
}};

class River : public GateJob {
 public:
  explicit River(Scenery& scenery) : GateJob(scenery) {
    // Each heap's dust lies over that heap and under the nearer ones.
    shaper.onPickUp([this] {
      ground.heaps[1].setZ(3);
      ground.heaps[2].setZ(5);
    });
  }

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {icon});
    rings.run(showAfter(delay + 1s));
    // The hint ends with the blade, far below the finger, on the first ring it meets.
    room.awaitDrag(delay + 1s, Step::ShaperWaiting, {623, 323}, {520.4, 246.6});
  }

 private:
  // All of this starts at once and is held together by its times alone. Soil and dust change at 2
  // s, while the shaper is at work, and the icon returns at 4 s, just as the job resumes.
  void level(const Heap& heap, Node& soil) {
    shaper.held().run(hopTo(heap.shaperAt), rotateTo(1s, 50), rotateTo(0.5s, 0), wait(1s), shaper.flyHome(), hide());
    icon.run(showAfter(4s));
    soil.run(hideAfter(2s));
    room.schedule(Shovel_Sound, 1.8s);
    room.schedule(heap.ShaperDust_Particle, 2s);
    room.schedule(room.rendomsound, 2.5s);
    job.resumeAfter(4s);
  }

  void fill() {
    room.setStep(Step::RiverFilling);
    scenery.tray.goOut(4s, {icon});
    scenery.tray.panel.run(wait(5s), moveBy(2s, {0, -200}));
    room.playAfter(4s, putBackSound);
    room.schedule(room.Etc_Method, 4s);
    // The step is set a second time, 0.1 s after the resumeAfter(4s) in level falls due, so that
    // RiverFilling holds whatever step that resume may set.
    room.stepAfter(4.1s, Step::RiverFilling);

    room.after(5s, [this] { room.schedule(Nadi_Aavi, every(0.01s)); });
    room.playAfter(5s, "pour_water.mp3");
    ground.waves.run(showAfter(5s));
    room.schedule(Magar_Movement, 7s);
    // The first sound comes at 8 s, a second after the job has handed over, so the river is still
    // heard during later jobs.
    room.schedule(Watermovement_Sound, every(5s).repeats(999).firstAfter(8s));
    handOver(7s);
  }

  const Ground& ground = scenery.ground;
  // The callbacks capture this, so the River object must live for as long as they are scheduled.
  const Callback Nadi_Aavi = [this] { ground.water.raise(1); };
  const Callback Magar_Movement = [this] {
    // From its start at x -200 the crocodile swims to 1000 and back, 10 s a round, and turns while
    // it is out at either end.
    ground.crocodile.run(forever(moveBy(5s, {1200, 0}), flip(true), moveBy(5s, {-1200, 0}), flip(false)));
  };
  Sprites rings = room.rings({{455.2, 162.25}, {355.6, 115.38}, {480.4, 76.62}});
  Sprite& icon = room.sprite("Shaper_thumbpck.png", {1120.4, 329.63}, onTray);
  Tool shaper{
      room,
      {.waiting = Step::ShaperWaiting,
       .held = room.sprite("Shaper_Usepck.png", {620.4, 359.63}, {.z = toolZ, .anchor = {0.85, 0.9}, .hidden = true}),
       .icon = &icon,
       .home = {620.4, 329.63},
       .hitBox = {&room.hitBox(hitBoxesWaitAt), {-40, -170}}}};
  // The job takes the shaper and the rings, so it has to be declared after them.
  DropJob job{shaper, rings, [this](std::size_t index) { level(heaps[index], ground.heaps[index]); },
              [this] { fill(); }};
};

}  // namespace

std::unique_ptr<Job> makeRiver(Scenery& scenery) { return std::make_unique<River>(scenery); }

}  // namespace rooms::gate
