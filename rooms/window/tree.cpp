// The axe fells the tree that leans on the house, and the crane lifts the fallen pillar away.

#include "rooms/window/jobs.h"

namespace rooms::window {
namespace {

constexpr Cue Kuhadi_Sound{"Wood.mp3"};
constexpr Cue Crane_Sound{"mechanical.mp3"};

class Axe : public WindowJob {
 public:
  explicit Axe(Scenery& scenery) : WindowJob(scenery) {
    axe.onReach(Axe_Ring, [this] { fell(); });
  }

  // The ring and the hint wait for the tray, which needs 1s to come in. Unlike the crane's
  // arrival, this one starts the hint without naming a step.
  void arrive(Seconds delay) override {
    scenery.Tool_Tray.comeIn(delay, {Axe_Icon});
    Axe_Ring.run(showAfter(delay + 1s));
    // The hint ends with the blade, 110 to the left of the finger, on the ring.
    room.hint().dragAfter(delay + 1s, {179, 127}, {177.2, 275.7});
  }

 private:
  // All times count from the drop. After a hop of 0.5s come three strokes of 1.5s, which end at
  // 5s; the chips fly at 2s, 3.5s and 5s, and each shower brings the next, deeper cut. The tree
  // falls at 5.5s, and the axe is home at 6.5s, when the icon takes its place and the tray leaves.
  void fell() {
    const Sprites& cuts = scenery.house.Tree_Piece;
    retire(Axe_Ring);
    Axe_Tool.run(hopTo({205.2, 289.4}), repeat(3, rotateBy(1s, 30), rotateBy(0.5s, -30)), wait(0.5s), axe.flyHome(),
                 hide());
    Wood_Chips.run(threeShowers(2s));
    room.schedule(Kuhadi_Sound, every(1.5s).repeats(2));
    cuts[0].run(wait(2s), showFor(1.5s));
    cuts[1].run(wait(3.5s), showFor(1.5s));
    cuts[2].run(showAfter(5s));
    // The last cut stays visible and needs the same move as the tree, or it would hang in the air
    // when the trunk drops.
    Nodes{scenery.house.Tree, cuts[2]}.run(wait(5.5s), moveBy(1s, {0, -1100}));
    room.playAfter(5.5s, "sunor_tree_fall_final.mp3");
    Axe_Icon.run(showAfter(6.5s));
    scenery.Tool_Tray.goOut(6.5s, {Axe_Icon});
    room.schedule(room.Etc_Method, 6.5s);
    handOver(7.5s);
  }

  Sprite& Axe_Ring = room.ring({67.2, 285.7});
  Sprite& Axe_Icon = room.sprite("Axe_Thumb1pck.png", {-312.8, 125.3}, onTray);
  Node& Wood_Chips = room.hiddenEmitter("Woodparticle.plist", {84, 301.1}, toolZ);
  Sprite& Axe_Tool = room.sprite("Axe_usepck.png", {248.4, 114.5}, {.z = toolZ, .anchor = {0.75, 0.4}, .hidden = true});
  Sprite& Axe_Hit = room.hitBox({3400.8, 490.4}, 1, hitBoxZ);
  // Home is read from the picture, so Axe_Tool must be declared above. The blade's hit box lies
  // 110 to the left of the finger, and it is the blade that has to reach the ring.
  Tool axe{room,
           {.waiting = Step::AxeWaiting,
            .held = Axe_Tool,
            .icon = &Axe_Icon,
            .home = Axe_Tool.position(),
            .hitBox = {&Axe_Hit, {-110, 10}},
            .onRelease = OnRelease::HintAgain}};
};

class Pillar : public WindowJob {
 public:
  explicit Pillar(Scenery& scenery) : WindowJob(scenery) {
    crane.onReach(Crane_Ring, [this] { lift(); });
  }

  void arrive(Seconds delay) override {
    Crane.run(wait(delay), slideIn(toTheBottom));
    room.playAfter(delay, Crane_Sound.file);
    Crane_Ring.run(showAfter(delay + 1s));
    // The hint starts on the crane's hook.
    room.awaitDrag(delay + 1s, Step::CraneWaiting, {165.3, 883.3}, {294, 503.9});
  }

 private:
  // Crane and pillar run the same carryOff, and the pillar waits 0.5s for the hop, so it seems to
  // hang on the hook. When the hop ends, the empty crane hides and the loaded one shows. Both keep
  // moving until 2.5s, when the closing cue sounds.
  void lift() {
    const Action hookOn = hopTo({324, 539.9});
    const Action carryOff = sequence(moveBy(1s, {0, 300}), moveBy(1s, {-450, 0}));
    retire(Crane_Ring);
    Crane[0].run(hookOn, hide(), carryOff);
    Crane[1].run(hookOn, show(), carryOff);
    scenery.house.Pillar_Shadow[0].run(wait(0.5s), fadeOut(1s));
    scenery.house.Pillar_Shadow[1].run(wait(0.5s), carryOff);
    room.schedule(Touchwood_Sound, 0.5s);
    room.schedule(Crane_Sound, every(1s).repeats(1).firstAfter(0.5s));
    room.schedule(room.Etc_Method, 2.5s);
    handOver(3s);
  }

  Sprite& Crane_Ring = room.ring({334.8, 539});
  /// Empty, then loaded.
  Sprites Crane = room.frames("Crain%dpck.png", 2, {153.6, 1351.5}, {.z = toolZ, .anchor = {0.5, 0.1}});
  Sprite& Crane_Hit = room.hitBox(hitBoxesWaitAt, 1, hitBoxZ);
  // Home is 500 below the place where the crane is made, which is where the slide in arrive() has
  // to end. The loaded picture rides along unseen, so it is in the right spot when lift() shows
  // it.
  Tool crane{room,
             {.waiting = Step::CraneWaiting,
              .held = Crane[0],
              .home = {153.6, 851.5},
              .hitBox = {&Crane_Hit},
              .riders = {{&Crane[1]}},
              .onRelease = OnRelease::HintAgain}};
};

}  // namespace

// The caller owns the job. It keeps using the scenery in delayed actions, so the scenery has to
// live longer.
std::unique_ptr<Job> makeAxe(Scenery& scenery) { return std::make_unique<Axe>(scenery); }
std::unique_ptr<Job> makePillar(Scenery& scenery) { return std::make_unique<Pillar>(scenery); }

}  // namespace rooms::window
