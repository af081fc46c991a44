// The cutter comes back for the tall grass on each side of the door.

#include "rooms/framework/drop_job.h"
#include "rooms/gate/cutter.h"
#include "rooms/gate/jobs.h"

namespace rooms::gate {
namespace {

// One row for each side of the door. The sweep is both the cutter's second move and the path of
// the clippings.
struct Tuft {
  std::size_t picture;
  Vec2 cutAt;
  float turn;
  Vec2 sweep;
  Burst GrassParticle;
};

// The right side comes first, as in the rings and the clippings, but the scenery keeps the tufts
// the other way round. That is why picture is 1 in row 0 and 0 in row 1.
constexpr std::array<Tuft, 2> tufts{{
    {.picture = 1, .cutAt = {524.4, 329}, .turn = 90, .sweep = {123, 0}, .GrassParticle = celebration({654, 338}, 0.5)},
    {.picture = 0,
     .cutAt = {238.8, 332.6},
     .turn = -90,
     .sweep = {-123, 0},
     .GrassParticle = celebration({134.4, 331.7}, 0.5)},
}};

class Grass : public GateJob {
 public:
  explicit Grass(Scenery& scenery) : GateJob(scenery) {}

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {cutter.icon});
    room.playAfter(delay, arrivalSound);
    rings.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, Step::GrassCutterWaiting, {619, 152}, {459.6, 328.1});
  }

 private:
  void cut(const Tuft& tuft, Node& flyingGrass) {
    cutter.cut(tuft.cutAt, tuft.turn, 0.2s, tuft.sweep);
    // The clippings show at 0.5s, fly from 0.75s to 1.7s and show a little longer. The scissor
    // sound below comes at the same 0.5s and again 1.2s later, at 1.7s.
    flyingGrass.run(wait(0.5s), showFor(0.25s), moveBy(0.95s, tuft.sweep), showFor(0.25s));
    scenery.mess.tufts[tuft.picture].run(wait(1.5s), fadeOut(1s));
    room.schedule(Scissor_Sound, every(1.2s).repeats(1).firstAfter(0.5s));
    room.schedule(tuft.GrassParticle, 2.5s);
    // By now the tuft has faded, at 2.5s, and its burst has begun.
    job.resumeAfter(3s);
  }

  void finish() {
    room.setStep(Step::GrassCut);
    scenery.tray.goOut(2.9s, {cutter.icon});
    room.playAfter(2.9s, putBackSound);
    // Slightly later than the resume at 3s that the last cut asked for, so GrassCut is not
    // overwritten by it.
    room.stepAfter(3.05s, Step::GrassCut);
    handOver(4s);
  }

  Sprites rings = room.rings({{529.2, 335.32}, {235.2, 337.13}});
  Nodes clippings = room.hiddenEmitters("Grass_Particle.plist", {{584.4, 329.01}, {176.4, 323.61}}, toolZ);
  Cutter cutter{room, Step::GrassCutterWaiting, OnRelease::NoHint};
  DropJob job{cutter.tool, rings, [this](std::size_t index) { cut(tufts[index], clippings[index]); },
              [this] { finish(); }};
};

}  // namespace

std::unique_ptr<Job> makeGrass(Scenery& scenery) { return std::make_unique<Grass>(scenery); }

}  // namespace rooms::gate
