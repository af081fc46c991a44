// The cleaner rubs three patches of dirt off the wall, and the brush paints it.

#include "rooms/framework/rub_job.h"
#include "rooms/framework/wall_cleaner.h"
#include "rooms/gate/jobs.h"

namespace rooms::gate {
namespace {

// WallCleaner makes its own icon, tool and bar, so this job only passes it the places and adds the
// ending. The cleaner is a field and is complete before the constructor asks for its bar.
class Dirt : public GateJob {
 public:
  explicit Dirt(Scenery& scenery) : GateJob(scenery) {
    whenFull(room, cleaner.bar(), [this] { finish(); });
  }

  void arrive(Seconds delay) override { cleaner.arrive(delay); }

 private:
  void finish() {
    cleaner.finish();
    scenery.tray.goOut(1s, {cleaner.icon(), cleaner.held()});
    handOver(2s);
  }

  // The patches are matched by position with scenery.mess.dirt: left, middle, right. The middle
  // one is the tall stain, so its zone is stretched to {3, 11} where the others take 3.
  WallCleaner cleaner{room,
                      {.waiting = Step::CleanerWaiting,
                       .tray = scenery.tray,
                       .barPlate = scenery.barPlate,
                       .dirt = scenery.mess.dirt,
                       .patches = {{{157.2, 885.18}, {104.4, 876.17}, 3, spotless({106.8, 897.8}, 0.5)},
                                   {{459.6, 779.72}, {396, 609.35}, {3, 11}, spotless({384, 573.3}, 1)},
                                   {{729.6, 978.03}, {673.2, 936.56}, 3, spotless({670.8, 932.1}, 0.5)}},
                       .iconAt = {1120.4, 129.63},
                       .heldAt = {643.2, 146.93},
                       .home = {620.4, 129.63},
                       .hitBoxAt = {3318, 795.04},
                       .hintFrom = {576, 119.9},
                       .hintTo = {352.8, 656.2}}};
};

// The eight places lie three along the top, three across the middle and two low at the sides. None
// lies low in the middle, where the door frames come to stand.
const Places checkpointPlaces{{116.4, 855.44}, {396, 923.94},   {686.4, 837.41}, {697.2, 640},
                              {360, 645.41},   {117.6, 621.97}, {172.8, 457.92}, {615.6, 454.31}};

// The brush, the paint, the checkpoints and the bar are all handed to paintWall, which also gets
// finish as its callback, so there is no whenFull here.
class Paint : public GateJob {
 public:
  explicit Paint(Scenery& scenery) : GateJob(scenery) {
    paintWall(brush, scenery.castle.paint, checkpoints, bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {icon});
    scenery.barPlate.comeIn(delay);
    room.awaitDrag(delay + 1s, Step::BrushWaiting, {603.6, 92.8}, {357.6, 639.1});
  }

 private:
  void finish() {
    // Eight checkpoints cannot prove that each spot was painted. The full picture, which lies just
    // under the paint, fills whatever gaps the strokes have left.
    scenery.castle.colouredWall.show();
    // The brush hides only after its flight, or the flight would not be seen.
    brush.held().run(brush.flyHome(), hide());
    scenery.tray.goOut(1s, {icon});
    scenery.barPlate.goOut(1s, bar);
    room.schedule(room.Etc_Method, 1s);
    handOver(2s);
  }

  Checkpoints checkpoints{room.hitBoxes(checkpointPlaces, 1, zoneZ)};
  Bar& bar = scenery.barPlate.addBar();
  Sprite& icon = room.sprite("Color_Thumb5pck.png", {1120.4, 149.63}, onTray);
  // The icon at x 1120.4 comes to rest 500 further left, at 620.4, which is the brush's home.
  Tool brush{room,
             {.waiting = Step::BrushWaiting,
              .held = room.sprite("Color_Tool_usepck.png", {623.2, 126.93},
                                  {.z = toolZ, .anchor = {0.3, 0.3}, .hidden = true}),
              .icon = &icon,
              .home = {620.4, 149.63},
              .hitBox = {&room.hitBox(hitBoxesWaitAt, 2, hitBoxZ), {20, 90}},
              .loop = onceWorking("rubbing_cream.mp3"),
              .onRelease = OnRelease::HintAgain}};
};

}  // namespace

std::unique_ptr<Job> makeDirt(Scenery& scenery) { return std::make_unique<Dirt>(scenery); }
std::unique_ptr<Job> makePaint(Scenery& scenery) { return std::make_unique<Paint>(scenery); }

}  // namespace rooms::gate
