// The roof, close up: three gaps are cemented, tiled and painted.

#include <array>

#include "rooms/framework/drop_job.h"
#include "rooms/window/jobs.h"

namespace rooms::window {
namespace {

// Indexed by gap, like ringPlaces, the cement, the tiles and the paint: gap 0 is the upper left
// one and gap 2 the lower right. A change of order has to be made in all of them.
constexpr std::array Naliya_Particle{celebration({254.4, 640.9}, 0.25), celebration({370.8, 503}, 0.25),
                                     celebration({512.4, 349.7}, 0.25)};
// Exactly 600 left of toolsRestAt, which is the distance enter() slides a tool: -201.6 + 600 =
// 398.4.
constexpr Vec2 toolsWaitAt{-201.6, 98.3};
constexpr Vec2 toolsRestAt{398.4, 98.3};
constexpr Vec2 tilesHintStart{357.6, 71.2};
/// On the brush's handle, which stands up from the ledge.
constexpr Vec2 brushHintStart{400, 162};
constexpr Vec2 hintEnd{468, 321.8};

const Places ringPlaces{{256.8, 643.6}, {368.4, 503}, {516, 354.3}};

// Two pictures of one trowel lie on top of each other, loaded over empty, and have to make the
// same moves at the same times. The tool holds the loaded one and the empty one rides along.
class RoofCement : public WindowJob {
 public:
  explicit RoofCement(Scenery& scenery) : WindowJob(scenery) {
    // The load fades away over the empty trowel.
    kit.loaded().setZ(toolZ + 1);
    trowel.returnWith(kit.empty());
    room.onTap(Step::RoofWaiting, scenery.house.Roof[0], [this] { open(); });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::RoofWaiting, {363.6, 963.6}); }

 private:
  // The kit starts to slide at 0.5s, and the rings and the hint wait until 1.5s, when it has
  // arrived.
  void open() {
    scenery.roof.Roof_Popup.openOnTap();
    kit.all().run(enter(0.5s));
    room.playAfter(0.5s, whooshSound);
    Roof_Cement_Ring.run(showAfter(1.5s));
    // The hint ends with the blade, down and to the left of the finger, on the first ring.
    room.awaitDrag(1.5s, Step::TrowelWaiting, {397.2, 124.4}, {576, 414.3});
  }

  // The trowel stops about 94 to the right of the gap and 85 above it, which puts the blade on the
  // gap. The load fades for 1s while the empty trowel waits for 1s, so both fly home together, and
  // the load is back in 0.01s for the next gap. The cement grows during the same second, from 0.5s
  // to 1.5s.
  void spread(std::size_t gap) {
    constexpr std::array<Vec2, 3> spreadFrom{{{351.6, 731}, {463.2, 591.3}, {609.6, 437.2}}};
    kit.loaded().run(hopTo(spreadFrom[gap]), fadeOut(1s), CementKit::springHome(), fadeIn(0.01s));
    kit.empty().run(hopTo(spreadFrom[gap]), wait(1s), CementKit::springHome());
    room.playAfter(0.5s, Cement_Sound.file);
    scenery.roof.Roof_Cement[gap].run(wait(0.5s), scaleTo(1s, 1));
    room.schedule(Naliya_Particle[gap], 2s);
    room.schedule(Shovel_Sound, 2.5s);
    // The trowel goes straight back into the hand: the next move fetches it.
    trowel.backInHandAfter(2.6s, job.allHit());
  }

  // Called while the last spread is still running, so its times fit around that one: the trowel is
  // home at 2.5s, the kit leaves at 2.55s, and the step is set again at 2.7s, after the 2.6s in
  // spread(). The next tools come in at 3.55s, when the kit has gone.
  void finish() {
    room.setStep(Step::RoofCemented);
    kit.all().run(leave(2.55s));
    room.schedule(ToolBack_Sound, 2.55s);
    room.schedule(ToolCome_Sound, 3.55s);
    room.stepAfter(2.7s, Step::RoofCemented);
    handOver(3.55s);
  }

  Sprites Roof_Cement_Ring = room.rings(ringPlaces);
  CementKit kit{room};
  Sprite& Roof_Cement_Hit = room.hitBox(hitBoxesWaitAt, 1, hitBoxZ);
  Tool trowel{room,
              {.waiting = Step::TrowelWaiting,
               .held = kit.loaded(),
               .home = CementKit::home,
               .hitBox = {&Roof_Cement_Hit, {-60, -60}},
               .riders = {{&kit.empty()}}}};
  // Declared last because it is built from the trowel and the rings, and members are initialised
  // in order of declaration.
  DropJob job{trowel, Roof_Cement_Ring, [this](std::size_t gap) { spread(gap); }, [this] { finish(); }};
};

// The icon is the supply and stays on the ledge, while a second copy of the picture is carried and
// reused for all three gaps.
class RoofTiles : public WindowJob {
 public:
  explicit RoofTiles(Scenery& scenery) : WindowJob(scenery) { takeFromSupply(tile, Roof_Tile_Icon, toolsRestAt); }

  void arrive(Seconds delay) override {
    Roof_Tile_Icon.run(enter(delay));
    Roof_Tile_Ring.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1.05s, Step::RoofTileWaiting, tilesHintStart, hintEnd);
  }

 private:
  // The target is read from the laid tile, so the held one always lands exactly on it. At 1s the
  // held tile hides and the laid one appears, with the sound and the burst, and only then does the
  // job go on.
  void lay(std::size_t gap) {
    Sprite& laid = scenery.roof.Roof_Tile_Dark[gap];
    Roof_Tile_Held.run(hopTo(laid.position(), 1s), hide());
    laid.run(showAfter(1s));
    room.schedule(Touchwood_Sound, 1s);
    room.schedule(Naliya_Particle[gap], 1s);
    job.resumeAfter(1s);
  }

  // Starts 1.1s after the last drop, just behind the tile that lands at 1s, and hands over 1s
  // later, when the supply has slid away.
  void finish() {
    room.setStep(Step::RoofTiled);
    Roof_Tile_Icon.run(leave(1.1s));
    room.cueToolChange();
    room.stepAfter(1.1s, Step::RoofTiled);
    handOver(2.1s);
  }

  Sprites Roof_Tile_Ring = room.rings(ringPlaces);
  Sprite& Roof_Tile_Icon = room.sprite("Roof_Thumbpck.png", toolsWaitAt, onTray);
  Sprite& Roof_Tile_Held = room.sprite("Roof_Thumbpck.png", toolsRestAt, notYetHeld);
  Tool tile{room,
            {.waiting = Step::RoofTileWaiting, .held = Roof_Tile_Held, .icon = &Roof_Tile_Icon, .home = toolsRestAt}};
  DropJob job{tile, Roof_Tile_Ring, [this](std::size_t gap) { lay(gap); }, [this] { finish(); }};
};

// A roof part counts as painted when the brush has touched all its checkpoints, however much of
// the picture is covered. The job ends when all three parts are counted and the brush is in the
// hand.
class RoofPaint : public WindowJob {
 public:
  explicit RoofPaint(Scenery& scenery) : WindowJob(scenery) {
    brush.onDrag([this](const Touch&) { paint(); });
    room.onProgress([this] {
      if (partsPainted == Roof_Checkpoint.size() && brush.isInHand()) finish();
    });
  }

  void arrive(Seconds delay) override {
    Roof_Brush.run(enter(delay));
    Roof_Hand.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, Step::RoofBrushWaiting, brushHintStart, hintEnd);
  }

 private:
  void paint() {
    for (const Paintable& part : scenery.roof.Roof_Paint) {
      if (brush.touches(part.picture())) {
        brush.loop().resume();
        part.dabSquare(Roof_Brush_Hit.position(), 30);
      } else {
        brush.loop().pause();
      }
    }
    // At most one part is finished per movement, because finishPart() returns from the loop. The
    // checkpoints are reset first and then moved away.
    for (std::size_t part = 0; part < Roof_Checkpoint.size(); ++part) {
      const Checkpoints checkpoints{Roof_Checkpoint[part]};
      checkpoints.touch(Roof_Brush_Hit);
      if (!checkpoints.allTouched()) continue;
      checkpoints.reset();
      return finishPart(part);
    }
  }

  // Swaps the patchy paint for the full picture, which hides spots the brush missed. The
  // checkpoints go to y 2000, out of the brush's reach; left in place they could be touched again
  // and the part counted twice.
  void finishPart(std::size_t part) {
    ++partsPainted;
    Roof_Hand[part].hide();
    for (Node& checkpoint : Roof_Checkpoint[part]) checkpoint.setPosition({200, 2000});
    scenery.roof.Roof_Paint[part].wipe();
    scenery.roof.Roof_Tile_Full[part].show();
    room.schedule(Naliya_Particle[part], 0.1s);
    room.endEvent();
  }

  // The mended roof replaces the damaged one while the close-up still covers the house, so the
  // change is not seen when the popup closes at 2s.
  void finish() {
    brush.finish();
    scenery.house.Roof[0].hide();
    scenery.house.Roof[1].show();
    Roof_Brush.run(brush.flyHome(), leave(0s));
    scenery.roof.Roof_Popup.closeAfter(2s);
    room.schedule(room.Etc_Method, 2.5s);
    handOver(3s);
  }

  Sprites Roof_Hand = room.handMarkers({{331.2, 698.6}, {424.8, 563.4}, {554.4, 415.5}});
  // One group for each part, of three, three and two boxes, in the same order as Roof_Paint and
  // Roof_Hand.
  std::array<Sprites, 3> Roof_Checkpoint{room.hitBoxes({{228, 666.1}, {248.4, 638.2}, {314.4, 646.3}}, 1, zoneZ),
                                         room.hitBoxes({{334.8, 522.8}, {370.8, 500.3}, {421.2, 517.4}}, 1, zoneZ),
                                         room.hitBoxes({{495.6, 357.9}, {558, 366.9}}, 1, zoneZ)};
  Sprite& Roof_Brush = room.sprite("Color_Tool_usepck.png", toolsWaitAt, {.z = toolZ, .anchor = {0.5, 0.3}});
  Sprite& Roof_Brush_Hit = room.hitBox(hitBoxesWaitAt, {1, 2}, hitBoxZ);
  Tool brush{room,
             {.waiting = Step::RoofBrushWaiting,
              .held = Roof_Brush,
              .home = toolsRestAt,
              .hitBox = {&Roof_Brush_Hit, {0, 100}},
              .loop = onceWorking("rubbing_cream.mp3")}};
  std::size_t partsPainted = 0;
};

}  // namespace

std::unique_ptr<Job> makeRoofCement(Scenery& scenery) { return std::make_unique<RoofCement>(scenery); }
std::unique_ptr<Job> makeRoofTiles(Scenery& scenery) { return std::make_unique<RoofTiles>(scenery); }
std::unique_ptr<Job> makeRoofPaint(Scenery& scenery) { return std::make_unique<RoofPaint>(scenery); }

}  // namespace rooms::window
