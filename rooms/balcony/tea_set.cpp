// Taps set one saucer and its cup to rights. The other saucer is broken, and is glued in a close-up of its own.

#include "rooms/balcony/jobs.h"

namespace rooms::balcony {
namespace {

constexpr Burst CupSetBg_Particle = celebration({381.6, 468.7});
// The held tube starts here and returns here, and the icon's place is reckoned from it, so moving
// this moves them all.
constexpr Vec2 glueHome{646.8, 105.5};
// The bends run down the picture, y falling from 665.2 to 320. The trace of glue is timed by their
// number, as spread shows.
const Places downTheSeam{{456, 665.2},   {480, 604.8},   {457.2, 582.3}, {459.6, 519.2},
                         {388.8, 451.6}, {416.4, 386.7}, {391.2, 358.8}, {394.8, 320}};

// Two taps in a chain: the saucer's handler sets up the wait for the cup, and the cup's handler
// hands over.
class Crockery : public BalconyJob {
 public:
  explicit Crockery(Scenery& scenery) : BalconyJob(scenery) {
    room.onTap(Step::PlateWaiting, table.rightSaucer.before, [this] {
      play(clickSound);
      table.rightSaucer.happen();
      room.schedule(room.rendomsound, 1s);
      room.awaitTap(1s, Step::CupWaiting, {447.6, 341.6});
    });
    room.onTap(Step::CupWaiting, table.rightCup.before, [this] {
      play(clickSound);
      table.rightCup.happen();
      room.schedule(room.Etc_Method, 0.5s);
      handOver(1s);
    });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::PlateWaiting, {614.4, 296.3}); }

 private:
  const TableCloseUp& table = scenery.table;
};

// The steps run from the tap on the saucer to the glue on the ring and then the tap on the loose
// piece. Each handler sets up the next wait, and join ends the job.
class Glue : public BalconyJob {
 public:
  explicit Glue(Scenery& scenery) : BalconyJob(scenery) {
    room.onTap(Step::SaucerWaiting, scenery.table.leftSaucer.before, [this] { open(); });
    glue.onReach(ring, [this] { spread(); });
    // Of the pieces, just this one answers the tap, though join hides them all.
    room.onTap(Step::PieceWaiting, saucer.pieces[1], [this] { join(); });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::SaucerWaiting, {218.4, 333.7}); }

 private:
  void open() {
    saucer.closeUp.openOnTap();
    scenery.tray.comeIn(0.5s, {icon});
    ring.run(showAfter(1.5s));
    room.playAfter(0.5s, whooshSound);
    // The nozzle, 95 to the left of the finger, ends on the ring.
    room.awaitDrag(1.5s, Step::GlueWaiting, {663, 104}, {486.2, 704});
  }

  void spread() {
    retire(ring);
    // The way is a hop to the start and then one move of 0.5 s for each bend. Eight bends take 4
    // s, the same as the trace's fade, so a bend added or removed calls for a new fade time and
    // later delays below.
    std::vector<Action> way{hopTo({478.8, 704.9})};
    for (const Vec2 bend : downTheSeam) way.push_back(moveTo(0.5s, bend));
    glue.held().run(sequence(way), glue.flyHome());
    saucer.glueTrace.run(wait(1s), fadeIn(4s));
    scenery.tray.goOut(5.5s, {glue.held()});
    room.playAfter(0.7s, "rubbing_cream.mp3");
    room.schedule(room.rendomsound, 4.5s);
    room.awaitTap(6.5s, Step::PieceWaiting, {511.2, 554.4});
  }

  // The broken pieces and the trace give way to the whole saucer in one call. The close-ups then
  // shut from the inside out, the saucer's at 1 s and the table's at 2.5 s, and the furniture
  // behind them is changed already. The hand-over waits until 3 s.
  void join() {
    play(clickSound);
    saucer.pieces.hide();
    saucer.glueTrace.hide();
    saucer.whole.show();
    saucer.closeUp.closeAfter(1s);
    scenery.table.leftSaucer.happen();
    scenery.table.leftCup.happen();
    scenery.table.closeUp.closeAfter(2.5s);
    scenery.furniture.dust.hide();
    scenery.furniture.teaSet.happen();
    room.schedule(CupSetBg_Particle, 3s);
    room.schedule(room.Etc_Method, 0.5s);
    handOver(3s);
  }

  SaucerCloseUp& saucer = scenery.saucer;
  Sprite& ring = room.ring({391.2, 704});
  Sprite& icon = room.sprite("glue_thumepck.png", glueHome + toTheRight, onTray);
  // The hit box sits 95 to the left of the held tube. The hint ends at x 486.2, and 486.2 - 95 =
  // 391.2 is the x of the ring.
  Tool glue{room,
            {.waiting = Step::GlueWaiting,
             .held = room.sprite("gluepck.png", glueHome, notYetHeld),
             .icon = &icon,
             .home = glueHome,
             .hitBox = {&room.hitBox(hitBoxesWaitAt, 1, toolZ), {-95, 0}},
             .onRelease = OnRelease::HintAgain}};
};

}  // namespace

std::unique_ptr<Job> makeCrockery(Scenery& scenery) { return std::make_unique<Crockery>(scenery); }
std::unique_ptr<Job> makeGlue(Scenery& scenery) { return std::make_unique<Glue>(scenery); }

}  // namespace rooms::balcony
