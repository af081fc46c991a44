// The cutter snips three strands of vine, the cleaner rubs three patches of dirt away, and the brush paints the wall.

#include "rooms/framework/rub_job.h"
#include "rooms/framework/wall_cleaner.h"
#include "rooms/window/jobs.h"

namespace rooms::window {
namespace {

// The two places differ by 500 in x alone, the way the tray carries its load in. The cleaner and
// the wall brush both use onTheTray as home.
constexpr Vec2 offTheTray{-294.8, 136.1};
constexpr Vec2 onTheTray{205.2, 136.1};

class Vine : public WindowJob {
 public:
  explicit Vine(Scenery& scenery) : WindowJob(scenery) {
    cutter.onReach(Vine_Ring, [this] { cut(); });
  }

  void arrive(Seconds delay) override {
    scenery.Tool_Tray.comeIn(delay, {Cutter_Icon});
    Vine_Ring.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, Step::CutterWaiting, {198, 160}, {374.4, 640.9});
  }

 private:
  // One drop cuts all three strands. The blades close at 0.5s, 2.5s and 4.5s, for 1s each time,
  // with 1s of travel between. The cutter is home at 6.5s, when the icon replaces it and the tray
  // leaves.
  void cut() {
    constexpr Vec2 toNextStrand{124, 0};
    // Builds the same trip for both pictures with opposite snips: the open cutter hides for the
    // second in which the closed one shows, so together they look like one tool snipping.
    const auto trip = [&](const Action& snip) {
      return sequence(hopTo({355.2, 731}), snip, repeat(2, moveBy(1s, toNextStrand), snip), cutter.flyHome(), hide());
    };
    retire(Vine_Ring);
    Cutter_Tool[0].run(trip(hideFor(1s)));
    Cutter_Tool[1].run(trip(showFor(1s)));
    // A move of 1.75s and a shower of 0.25s make 2s, the same beat as the cutter's move and snip,
    // so the leaves keep up with the blades.
    Leaf_Bits.run(wait(0.5s), showFor(0.25s), repeat(2, moveBy(1.75s, toNextStrand), showFor(0.25s)));
    for (int strand = 0; strand < 3; ++strand) {
      // A quarter of a second after the blades close: 0.75s, 2.75s and 4.75s for strands 0, 1 and
      // 2. The whole strand vanishes at the moment its loose piece appears and drops.
      const Seconds snipped = 0.75s + strand * 2s;
      scenery.house.Vine_Cut[strand].run(hideAfter(snipped));
      scenery.house.Vine_Piece[strand].run(showAfter(snipped), moveBy(1s, {0, -900}));
    }
    room.schedule(Scissor_Sound, every(2s).repeats(2).firstAfter(0.5s));
    room.schedule(Vel_Sound, every(2s).repeats(2).firstAfter(0.75s));
    Cutter_Icon.run(showAfter(6.5s));
    scenery.Tool_Tray.goOut(6.5s, {Cutter_Icon});
    room.schedule(room.Etc_Method, 6.5s);
    handOver(7.5s);
  }

  Sprite& Vine_Ring = room.ring({435.6, 680.6});
  Sprite& Cutter_Icon = room.sprite("plant_Cut_Thumbpck.png", {-300.8, 156.8}, onTray);
  Node& Leaf_Bits = room.hiddenEmitter("LeavesCut.plist", {489.6, 678.8}, toolZ);
  /// Open, then closed.
  Sprites Cutter_Tool = room.family("plant_Cut_use%dpck.png", Places(2, {153.6, 1391.5}),
                                    {.z = toolZ, .anchor = {0.2, 0.5}, .rotation = 40, .hidden = true});
  Tool cutter{room,
              {.waiting = Step::CutterWaiting,
               .held = Cutter_Tool[0],
               .icon = &Cutter_Icon,
               .home = {199.2, 156.8},
               .riders = {{&Cutter_Tool[1]}},
               .onRelease = OnRelease::HintAgain}};
};

class Dirt : public WindowJob {
 public:
  explicit Dirt(Scenery& scenery) : WindowJob(scenery) {
    whenFull(room, cleaner.bar(), [this] { finish(); });
  }

  void arrive(Seconds delay) override { cleaner.arrive(delay); }

 private:
  // The cleaner and the tray with its icon both start to leave at 1s, and the next job takes over
  // at 2s, when they are gone.
  void finish() {
    cleaner.finish();
    cleaner.held().run(wait(1s), slideOut(toTheRight));
    scenery.Tool_Tray.goOut(1s, {cleaner.icon()});
    handOver(2s);
  }

  // The patches are listed from top to bottom, in the same order as Wall_Dirt, and the hint ends
  // on the first of them.
  WallCleaner cleaner{room,
                      {.waiting = Step::CleanerWaiting,
                       .tray = scenery.Tool_Tray,
                       .barPlate = scenery.Bar_Back,
                       .dirt = scenery.house.Wall_Dirt,
                       .patches = {{{601.2, 887}, {475.2, 830.2}, 3, spotless({440.4, 775.2}, 0.5)},
                                   {{559.2, 643.6}, {439.2, 494.9}, {2, 4}, spotless({411.6, 496.7}, 0.5)},
                                   {{688.8, 283.9}, {568.8, 176.7}, 3, spotless({559.2, 164.1}, 0.5)}},
                       .iconAt = offTheTray,
                       .heldAt = onTheTray,
                       .home = onTheTray,
                       .hitBoxAt = hitBoxesWaitAt,
                       .hintFrom = {207, 131},
                       .hintTo = {470, 790}}};
};

// Spread over the wall from bottom to top, so the brush has to travel over the whole of it to
// touch them all.
const Places checkpointPlaces{{631.2, 186.6}, {468, 185.7},   {454.8, 333.5}, {375.6, 498.5},
                              {405.6, 622},   {352.8, 761.7}, {476.4, 719.3}, {644.4, 742.8}};

class WallPaint : public WindowJob {
 public:
  // paintWall() gets the brush, paint, checkpoints and bar by name, which works because all
  // members exist before the constructor's body runs.
  explicit WallPaint(Scenery& scenery) : WindowJob(scenery) {
    paintWall(brush, scenery.house.Wall_Paint, Wall_Checkpoint, Wall_Paint_Bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    scenery.Tool_Tray.comeIn(delay, {Wall_Brush});
    scenery.Bar_Back.comeIn(delay);
    // The hint starts on the brush's handle, not on the tray cloth beside it.
    room.awaitDrag(delay + 1s, Step::WallBrushWaiting, {178.2, 174.5}, {342, 705.8});
  }

 private:
  // The painted base replaces the drab one at once. The brush flies back to the tray first, and
  // tray, brush and bar leave together at 1s.
  void finish() {
    scenery.house.Wall_Base[0].hide();
    scenery.house.Wall_Base[1].show();
    Wall_Brush.run(brush.flyHome());
    scenery.Tool_Tray.goOut(1s, {Wall_Brush});
    scenery.Bar_Back.goOut(1s, Wall_Paint_Bar);
    room.schedule(room.Etc_Method, 1s);
    handOver(2s);
  }

  Checkpoints Wall_Checkpoint{room.hitBoxes(checkpointPlaces, 1, zoneZ)};
  Bar& Wall_Paint_Bar = scenery.Bar_Back.addBar();
  Sprite& Wall_Brush = room.sprite("Color_Tool_usepck.png", offTheTray, {.z = toolZ, .anchor = {0.5, 0.3}});
  Sprite& Wall_Brush_Hit = room.hitBox(hitBoxesWaitAt, 2, hitBoxZ);
  // The hit box sits 100 above the finger, so the paint goes on at the bristles and the hand does
  // not cover it.
  Tool brush{room,
             {.waiting = Step::WallBrushWaiting,
              .held = Wall_Brush,
              .home = onTheTray,
              .hitBox = {&Wall_Brush_Hit, {0, 100}},
              .loop = onceWorking("rubbing_cream.mp3")}};
};

}  // namespace

std::unique_ptr<Job> makeVine(Scenery& scenery) { return std::make_unique<Vine>(scenery); }
std::unique_ptr<Job> makeDirt(Scenery& scenery) { return std::make_unique<Dirt>(scenery); }
std::unique_ptr<Job> makeWallPaint(Scenery& scenery) { return std::make_unique<WallPaint>(scenery); }

}  // namespace rooms::window
