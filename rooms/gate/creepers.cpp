// Five creepers hang over the gate; the cutter takes them one at a time.

#include "rooms/framework/drop_job.h"
#include "rooms/gate/cutter.h"
#include "rooms/gate/jobs.h"

namespace rooms::gate {
namespace {

// Holds what differs from creeper to creeper. The defaults fit the common case of two pieces, and
// leaving out onward means a single cut.
struct Creeper {
  Vec2 cutAt;
  float turn;
  // Index into one list of pieces shared by the five creepers. The first has one piece and the
  // others two, so the starts run 0, 1, 3, 5, 7.
  std::size_t firstPiece;
  std::size_t pieces = 2;
  // The two creepers cut highest, at about y 990, override this with 1200 because they have
  // further to fall.
  float fall = 900;
  Burst Vel_Particle;
  /// The way to the second cut, for a creeper that needs two.
  std::optional<Vec2> onward{};
};

// The order must match rings and leafSprays below, since one index picks from the three lists.
constexpr std::array<Creeper, 5> creepers{{
    {.cutAt = {139.2, 531.8},
     .turn = -90,
     .firstPiece = 0,
     .pieces = 1,
     .Vel_Particle = celebration({49.2, 442.6}, 0.25)},
    {.cutAt = {205.2, 756.3},
     .turn = -90,
     .firstPiece = 1,
     .Vel_Particle = celebration({90, 659.8}, 0.5),
     .onward = Vec2{-123, 0}},
    {.cutAt = {546, 770.7},
     .turn = 90,
     .firstPiece = 3,
     .Vel_Particle = celebration({691.2, 686}, 0.5),
     .onward = Vec2{123, 0}},
    {.cutAt = {307.2, 989.7},
     .turn = 90,
     .firstPiece = 5,
     .fall = 1200,
     .Vel_Particle = celebration({462, 953.7}, 0.5),
     .onward = Vec2{200, 0}},
    {.cutAt = {608.4, 995.2},
     .turn = 90,
     .firstPiece = 7,
     .fall = 1200,
     .Vel_Particle = celebration({691.2, 914}, 0.25)},
}};

class Creepers : public GateJob {
 public:
  explicit Creepers(Scenery& scenery) : GateJob(scenery) {}

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {cutter.icon});
    rings.run(showAfter(delay + 1s));
    room.hint().dragAfter(delay + 1s, {619, 152}, {572.4, 753.58});
  }

 private:
  // Starts everything for one creeper at once, and the waits keep it in step with the cutter. The
  // cutter needs 0.5s to arrive and 1s to snip, then 1s to move on, so a second snip begins at
  // 2.5s.
  void cut(const Creeper& creeper, Node& leafSpray) {
    const int furtherCuts = creeper.onward ? 1 : 0;
    // That is 2s after the first snip, or zero when there is only one cut, so the sums below serve
    // both cases.
    const Seconds secondCut = furtherCuts * 2s;
    const Action fall = moveBy(1s, {0, -creeper.fall});
    const Sprites pieces = scenery.mess.creepers.slice(creeper.firstPiece, creeper.pieces);

    cutter.cut(creeper.cutAt, creeper.turn, 1s, creeper.onward);
    leafSpray.run(wait(0.5s), showFor(0.25s));
    // Runs beside the line above. It waits until the first spray ends at 0.75s, moves for 1.75s,
    // and shows again at 2.5s with the second snip.
    if (creeper.onward) leafSpray.run(wait(0.75s), moveBy(1.75s, *creeper.onward), showFor(0.25s));
    pieces[0].run(wait(0.75s), fall);
    // With a second cut this piece falls at 2.75s. The last creeper has two pieces but one cut, so
    // both fall together at 0.75s.
    if (pieces.size() > 1) pieces[1].run(wait(0.75s + secondCut), fall);
    room.schedule(Scissor_Sound, every(2s).repeats(furtherCuts).firstAfter(0.5s));
    room.schedule(Vel_Sound, every(2s).repeats(furtherCuts).firstAfter(0.75s));
    room.schedule(creeper.Vel_Particle, 1.5s + secondCut);
    // Gives the cutter time to get back before the next creeper: 2.5s after one cut, 4.5s after
    // two.
    job.resumeAfter(2.5s + secondCut);
  }

  void finish() {
    room.setStep(Step::CreepersCut);
    // The 4.5s equals the time allowed for a creeper with two cuts. The tray then has one second
    // to leave before the hand-over.
    scenery.tray.goOut(4.5s, {cutter.icon});
    room.playAfter(4.5s, putBackSound);
    room.stepAfter(4.6s, Step::CreepersCut);
    handOver(5.5s);
  }

  Sprites rings = room.rings({{78, 517.41}, {168, 739.15}, {614.4, 774.31}, {382.8, 991.55}, {654, 994.25}});
  Nodes leafSprays = room.hiddenEmitters(
      "LeavesCut.plist", {{78, 510.2}, {158.4, 726.54}, {620.4, 763.49}, {390, 991.55}, {645.6, 987.94}}, toolZ);
  Cutter cutter{room, Step::CutterWaiting, OnRelease::HintAgain};
  // Declared last, because it takes the cutter's tool and the rings, and its callback uses the
  // sprays.
  DropJob job{cutter.tool, rings, [this](std::size_t index) { cut(creepers[index], leafSprays[index]); },
              [this] { finish(); }};
};

}  // namespace

std::unique_ptr<Job> makeCreepers(Scenery& scenery) { return std::make_unique<Creepers>(scenery); }

}  // namespace rooms::gate
