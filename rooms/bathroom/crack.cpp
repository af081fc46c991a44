// A tap opens the cracked wall. Three loose bricks are knocked out, and six new ones are laid in cement, which a torch
// then dries.

#include <deque>

#include "rooms/bathroom/jobs.h"
#include "rooms/framework/rub_job.h"

namespace rooms::bathroom {
namespace {

constexpr Burst Wall_Particle = celebration({310.8, 475}, 0.5);
constexpr const char* scoopSound = Shovel_Sound.file;
// The blade's place as seen from the trowel's own. It is added for the hit box and taken away for
// hints: to bring the blade to the first ring at {414, 421.9}, the trowel has to be at {494,
// 506.9}.
constexpr Vec2 bladeTip{-80, -85};
// The scoop ends here, and the full trowel has this as its home, so it can be picked up just where
// the scoop left it.
constexpr Vec2 overTheBowl{298.8, 276.7};
constexpr Vec2 loadHome{234, 205.5};
constexpr Vec2 flameHome{121.2, 229.9};

// The bricks go from the top down, index 2, then 1, then 0. Each tap sets up the wait for the next
// brick, and the last one hands over.
class LooseBricks : public BathJob {
 public:
  explicit LooseBricks(Scenery& scenery) : BathJob(scenery) {
    room.onTap(Step::CrackWaiting, scenery.wall.crack, [this] {
      crack.closeUp.openOnTap();
      room.awaitTap(1s, Step::TopBrickWaiting, {414, 715.7});
    });
    room.onTap(Step::TopBrickWaiting, crack.looseBricks[2], [this] {
      knockOut(2);
      praiseAndPointAt(Step::MiddleBrickWaiting, {550.8, 617.5});
    });
    room.onTap(Step::MiddleBrickWaiting, crack.looseBricks[1], [this] {
      knockOut(1);
      praiseAndPointAt(Step::LowBrickWaiting, {438, 535.4});
    });
    room.onTap(Step::LowBrickWaiting, crack.looseBricks[0], [this] {
      knockOut(0);
      room.schedule(room.Etc_Method, 2s);
      handOver(2s);
    });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::CrackWaiting, {304.8, 506.6}); }

 private:
  // Four shakes of 0.25 s take 1 s, the time the dust shows, and then the brick falls for 1 s and
  // is hidden. Callers therefore wait 2 s before they go on.
  void knockOut(std::size_t brick) {
    play(knockSound);
    crack.brickDust[brick].run(showFor(1s));
    crack.looseBricks[brick].run(moveBy(0.25s, {-20, 0}), moveBy(0.25s, {20, 0}), moveBy(0.25s, {-20, 0}),
                                 moveBy(0.25s, {10, 0}), jumpBy(1s, {100, -800}, 300), hide());
    room.schedule(ToolBack_Sound, 1s);
  }

  void praiseAndPointAt(Step waiting, Vec2 brick) {
    room.schedule(room.rendomsound, 2s);
    room.awaitTap(2s, waiting, brick);
  }

  const CrackCloseUp& crack = scenery.crack;
};

/// The cement for one row of the wall. Its ring and its hint are timed from the hit before: the scoop, or a brick.
struct Stroke {
  Step waiting;
  Seconds ringShows;
  Seconds hintAfter;
  Vec2 trowelAt;
  Vec2 loadAt;
  int dabs;  ///< each takes a second of the sweep
  // How far the trowel goes sideways in the whole stroke, not for each dab: 370 over two dabs is
  // 185 a second.
  float sweep;
};

// The dabs add up to six, one for each brick: 1 + 2 + 1 + 2. A row's dabs must equal the bricks
// laid before the next stroke is asked for, or cement and bricks fall out of step.
constexpr auto strokes = std::to_array<Stroke>({
    // waiting, ring shows, hint after, trowel at, load at, dabs, sweep
    {Step::Stroke1Waiting, 2s, 2s, {402, 491.3}, {333.6, 419.2}, 1, 150},
    {Step::Stroke2Waiting, 1s, 1s, {247.2, 583.2}, {180, 512}, 2, 370},
    {Step::Stroke3Waiting, 1s, 1s, {399.6, 686.1}, {332.4, 613.1}, 1, 150},
    {Step::Stroke4Waiting, 1s, 1s, {250.8, 778.8}, {184.8, 706.7}, 2, 370},
});

/// Each new brick waits on the ledge, and its hint starts on it and ends on the brick's ring.
constexpr Vec2 onTheBrick{595, 120};

/// What a laid brick calls in.
enum class Then { NextStroke, NextBrick, Torch };

/// A new brick. Its icon, ring, sound and hint are timed from the hit before: the stroke of its dab, or a brick.
struct Brick {
  Step waiting;
  Seconds slidesIn;
  Seconds ringShows;
  bool comesWithASound;
  Seconds hintAfter;
  Then then;
};

// Brick 2 comes 1 s later than bricks 1 and 4, because its stroke has two dabs and lasts 1 s
// longer. Bricks 3 and 6 follow another brick, so they wait just for its 1 s hop.
constexpr auto bricks = std::to_array<Brick>({
    // waiting, icon slides in, ring shows, with a sound, hint after, then
    {Step::Brick1Waiting, 2.5s, 3.5s, true, 3.5s, Then::NextStroke},
    {Step::Brick2Waiting, 3.5s, 4.5s, true, 4.5s, Then::NextBrick},
    {Step::Brick3Waiting, 1s, 2s, true, 2s, Then::NextStroke},
    {Step::Brick4Waiting, 2.5s, 3.5s, true, 3.5s, Then::NextStroke},
    {Step::Brick5Waiting, 3.5s, 4.5s, true, 4.5s, Then::NextBrick},
    {Step::Brick6Waiting, 1s, 1s, false, 2s, Then::Torch},
});

// One scoop loads the trowel, and then strokes and bricks take turns as the two tables say. Two
// counters carry the state: row is the stroke in hand, and laid is both the number of bricks in
// place and the index of the next one.
class Masonry : public BathJob {
 public:
  explicit Masonry(Scenery& scenery) : BathJob(scenery) {
    emptyTrowel.onReach(bowlZone, [this] { scoop(); });
    fullTrowel.returnWith(load, loadHome);
    // One handler serves all four strokes, as it looks up the ring of the current row at each
    // drag.
    fullTrowel.onDrag([this](const Touch&) {
      if (fullTrowel.touches(strokeRings[row])) spread(strokes[row]);
    });
    for (std::size_t index = 0; index < bricks.size(); ++index) {
      Tool& brick =
          heldBricks.emplace_back(room, Tool::Setup{.waiting = bricks[index].waiting,
                                                    .held = room.sprite("brick_thumbpck.png", {1100, 123.5}, onTray),
                                                    .home = {600, 123.5},
                                                    .onRelease = OnRelease::HintAgain});
      // The handler takes no index, because lay works on the brick that laid points to. Bricks are
      // called in one at a time and in order, so the two agree.
      brick.onReach(brickRings[index], [this] { lay(); });
    }
  }

  void arrive(Seconds delay) override {
    scenery.cementTray.comeIn(delay, {bowl, icon});
    room.awaitDrag(delay + 1s, Step::TrowelWaiting, {325, 120}, {249.7, 246.8});
  }

 private:
  // The hop and the two strokes through the bowl take 2 s and end where the hop did. The load
  // shows at 2 s, which is also when the first ring and its hint are due.
  void scoop() {
    retire(bowlZone);
    trowel.run(hopTo(overTheBowl, 1s), moveBy(0.5s, {50, 0}), moveBy(0.5s, {-50, 0}));
    load.run(showAfter(2s));
    room.playAfter(1.5s, scoopSound);
    room.schedule(room.rendomsound, 1s);
    askForStroke();
  }

  // The same full trowel does each row, so its waiting step has to be changed here before the hint
  // is set.
  void askForStroke() {
    const Stroke& stroke = strokes[row];
    fullTrowel.waitAt(stroke.waiting);
    strokeRings[row].run(showAfter(stroke.ringShows));
    // The hint takes the trowel by its load of cement, and ends with the blade on the ring.
    room.awaitDrag(stroke.hintAfter, stroke.waiting, loadHome, strokeRings[row].position() - bladeTip);
  }

  // Row 1 as an example: one brick is laid and there are two dabs, so dabs[1] fades in from 0.5 s
  // and dabs[2] from 1.5 s, while the trowel moves 370 in 2 s. The brick is called in at once, and
  // its own delays hold it back until the stroke is over.
  void spread(const Stroke& stroke) {
    fullTrowel.reachTarget();
    retire(strokeRings[row]);
    const Seconds sweeping = 1s * stroke.dabs;
    const Action sweep = moveBy(sweeping, {stroke.sweep, 0});
    trowel.run(hopTo(stroke.trowelAt), sweep, fullTrowel.flyHome());
    // The load shares the trowel's sweep so that they move as one. It is hidden on the way home,
    // since the cement has been spent, and shown again for the next row.
    load.run(hopTo(stroke.loadAt), sweep, hide(), flyTo(1s, loadHome), show());
    room.playAfter(sweeping + 1s, scoopSound);
    // Every brick laid so far has its dab, so this row's dabs come next.
    for (int dab = 0; dab < stroke.dabs; ++dab) scenery.crack.dabs[laid + dab].run(wait(0.5s + 1s * dab), fadeIn(1s));
    room.schedule(Cement_Sound, every(1s).repeats(stroke.dabs - 1).firstAfter(0.5s));
    room.schedule(room.rendomsound, 1s);
    bringBrick();
  }

  void bringBrick() {
    const Brick& brick = bricks[laid];
    heldBricks[laid].held().run(wait(brick.slidesIn), slideIn(toTheLeft));
    if (brick.comesWithASound) room.schedule(ToolCome_Sound, brick.slidesIn);
    brickRings[laid].run(showAfter(brick.ringShows));
    room.awaitDrag(brick.hintAfter, brick.waiting, onTheBrick, brickRings[laid].position());
  }

  // The held brick hops for 1 s and is hidden, and the wall's own brick shows at that same second,
  // so the change isn't seen.
  void lay() {
    retire(brickRings[laid]);
    heldBricks[laid].held().run(hopTo(brickPlaces[laid], 1s), hide());
    scenery.crack.newBricks[laid].run(showAfter(1s));
    room.schedule(Touchwood_Sound, 1s);
    room.schedule(room.Etc_Method, 1s);
    // The count goes up as the choice is read. The lines above still mean the brick just laid,
    // while bringBrick and askForStroke need the next one. After the last brick laid is 6, past
    // the end of the table, and neither of them is called.
    switch (bricks[laid++].then) {
      case Then::NextBrick: return bringBrick();
      case Then::NextStroke: ++row; return askForStroke();
      case Then::Torch: Nodes{bowl, trowel, load}.run(wait(1s), slideOut(toTheLeft)); return handOver(2s);
    }
  }

  std::size_t row = 0;
  std::size_t laid = 0;
  Sprites strokeRings = room.rings({{414, 421.9}, {199.2, 523.7}, {422.4, 622.9}, {189.6, 706.7}});
  Sprites brickRings =
      room.rings({{428.4, 439.9}, {253.2, 536.3}, {542.4, 532.7}, {415.2, 635.5}, {280.8, 725.6}, {511.2, 726.5}});
  Sprite& bowl = room.sprite("cement_bowlpck.png", {-305.6, 133.4}, onTray);
  Sprite& bowlZone = room.hitBox({206.4, 203.7});
  Sprite& icon = room.sprite("handel_thumbpck.png", {-197.6, 105.5}, onTray);
  // Both tools hold this one sprite and share the tip below. The empty trowel is used for the
  // scoop, the full one for the strokes.
  Sprite& trowel =
      room.sprite("handel_youse1pck.png", {351.6, 146.9}, {.z = toolZ, .anchor = {0.8, 0.8}, .hidden = true});
  Sprite& load = room.sprite("handel_youse2pck.png", {232.8, 205.5}, notYetHeld);
  Sprite& tip = room.hitBox({3391.2, 577.8});
  Tool emptyTrowel{room,
                   {.waiting = Step::TrowelWaiting,
                    .held = trowel,
                    .icon = &icon,
                    .home = {351.6, 146.9},
                    .hitBox = {&tip, bladeTip},
                    .onRelease = OnRelease::HintAgain}};
  Tool fullTrowel{room,
                  {.waiting = Step::Stroke1Waiting,
                   .held = trowel,
                   .home = overTheBowl,
                   .hitBox = {&tip, bladeTip},
                   .riders = {{&load, {-65, -70}}},
                   .onRelease = OnRelease::HintAgain}};
  // The tools are added one by one in the constructor, and a deque doesn't move those already in
  // it.
  std::deque<Tool> heldBricks;
};

// Each drag over the zone fills the bar, and the full bar runs finish, which closes the wall for
// good.
class Torch : public BathJob {
 public:
  explicit Torch(Scenery& scenery) : BathJob(scenery) {
    torch.showWhileHeld(flame, flameHome);
    torch.onDrag([this](const Touch&) { rub(torch, zone, 1, bar); });
    whenFull(room, bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    icon.run(wait(delay), slideIn(toTheRight));
    scenery.barPlate.comeIn(delay);
    room.awaitDrag(delay + 1s, Step::TorchWaiting, {226, 110}, {380.4, 547.2});
  }

 private:
  // The crack in the room is hidden while the close-up still covers it. The close-up closes at 2
  // s, the burst follows at 2.5 s, and the hand-over comes last, at 3 s.
  void finish() {
    torch.finish();
    zone.setOpacity(0);
    park(zone);
    scenery.wall.crack.hide();
    scenery.crack.dabs.run(fadeOut(1s));
    torch.putAway();
    flame.run(flyTo(1s, flameHome), hide());
    scenery.cementTray.goOut(1s, {icon});
    scenery.barPlate.goOut(1s, bar);
    scenery.crack.closeUp.closeAfter(2s);
    room.schedule(Wall_Particle, 2.5s);
    room.schedule(room.Etc_Method, 1s);
    handOver(3s);
  }

  // The hit box and the flame both use this offset from the pipe, so the wall dries where the
  // flame is seen. Change it and flameHome should follow.
  static constexpr Vec2 nozzle{-80, 138};

  Sprite& zone = room.hitBox({409.2, 567.9}, {5, 7});
  Bar& bar = scenery.barPlate.addBar();
  Sprite& icon = room.sprite("pipe_Thumbpck.png", {-294.8, 58.3}, onTray);
  Sprite& pipe = room.sprite("pipe_usepck.png", {205.2, 88.3}, {.z = toolZ, .anchor = {0.2, 0.85}, .hidden = true});
  Node& flame = room.hiddenEmitter("FirePipe.plist", flameHome, toolZ);
  Tool torch{room,
             {.waiting = Step::TorchWaiting,
              .held = pipe,
              .icon = &icon,
              .home = {205.2, 88.3},
              .hitBox = {&room.hitBox({3266.4, 537.2}), nozzle},
              .riders = {{&flame, nozzle}},
              .loop = whileHeld("pour_water.mp3"),
              .onRelease = OnRelease::HintAgain}};
};

}  // namespace

std::unique_ptr<Job> makeLooseBricks(Scenery& scenery) { return std::make_unique<LooseBricks>(scenery); }
std::unique_ptr<Job> makeMasonry(Scenery& scenery) { return std::make_unique<Masonry>(scenery); }
std::unique_ptr<Job> makeTorch(Scenery& scenery) { return std::make_unique<Torch>(scenery); }

}  // namespace rooms::bathroom
