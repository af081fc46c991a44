// The rabbit has its hair cut, and eats a carrot.

#include "rooms/gate/jobs.h"

namespace rooms::gate {
namespace {

constexpr Cue Carrot_Sound{"Carrot_Eating.mp3"};
// Both tools rest here, and the pictures that stand in for them in the hand start here too.
constexpr Vec2 home{620.4, 129.63};

// One touch on the ring plays the whole haircut: two blade pictures and a sparkle run the same
// course side by side, and the hair fades when they are done.
class Haircut : public GateJob {
 public:
  explicit Haircut(Scenery& scenery) : GateJob(scenery) {
    scissors.onReach(ring, [this] { cut(); });
  }

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {icon});
    ring.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1.5s, Step::ScissorsWaiting, {622, 128}, {256.8, 718.4});
  }

 private:
  Action snips(Vec2 from, const Action& closing, const Action& opening) const {
    // Each snip takes 0.2s closed and 0.25s to move 25 to the right, so six of them last 2.7s and
    // cover 150. With half a second for the hop, the cutting ends at 3.2s, which is when the hair
    // starts to fade.
    return sequence(hopTo(from), repeat(6, closing, wait(0.2s), opening, moveBy(0.25s, {25, 0})), scissors.flyHome(),
                    hide());
  }

  void cut() {
    retire(ring);
    // The first picture hides for each closing and the second shows, so the pair must get the same
    // start and opposite actions. The sparkle shows with the closed blades.
    blades[0].run(snips({193.2, 804.1}, hide(), show()));
    blades[1].run(snips({193.2, 804.1}, show(), hide()));
    sparkle.run(snips({242.4, 745.5}, show(), hide()));
    room.schedule(Scissor_Sound, every(0.5s).repeats(4));
    scenery.rabbit.mouths.hide();
    // The carrot job counts on this mouth being the one that is seen when it starts.
    scenery.rabbit.mouths[1].show();
    scenery.rabbit.hair.run(wait(3.2s), fadeOut(1s));
    room.schedule(room.Etc_Method, 4s);
    icon.run(showAfter(4.2s));
    scenery.tray.goOut(4.2s, {icon});
    handOver(5.2s);
  }

  Sprite& ring = room.ring({290.4, 757.18});
  Sprite& icon = room.sprite("Sccior_thumbpck.png", {1120.4, 129.63}, onTray);
  Node& sparkle = room.hiddenEmitter("Tobren_Scissorparticle.plist", {621.61, 418.8}, toolZ);
  Sprites blades = room.family("Cuting_Aniii%dpck.png", {home, home}, notYetHeld);
  Tool scissors{room,
                {.waiting = Step::ScissorsWaiting,
                 .held = blades[0],
                 .icon = &icon,
                 .home = home,
                 .riders = {{&blades[1]}},
                 .onRelease = OnRelease::HintAgain}};
};

// Reaching the ring starts both the meal and the farewell at once. The farewell's delays are
// therefore counted from the same moment and have to outlast the meal.
class Carrot : public GateJob {
 public:
  explicit Carrot(Scenery& scenery) : GateJob(scenery) {
    carrot.onReach(ring, [this] {
      feed();
      sayGoodbye();
    });
  }

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {icon});
    ring.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, Step::CarrotWaiting, {608, 112}, {316.8, 447.1});
  }

 private:
  void feed() {
    retire(ring);
    // The bites follow each other without a gap: the carried carrot until 0.5s, then three
    // pictures of 0.4s each. The last one shows at 1.7s and drops off the screen at 2.2s.
    bites[0].run(hopTo({241.2, 439}), hide());
    bites[1].run(wait(0.5s), showFor(0.4s));
    bites[2].run(wait(0.9s), showFor(0.4s));
    bites[3].run(wait(1.3s), showFor(0.4s));
    bites[4].run(showAfter(1.7s), wait(0.5s), slideOut({0, -900}));
    // The two mouths run in opposite phase, so one shows just while the other is hidden. Four
    // rounds of 0.4s last from 0.5s to 2.1s, and the second mouth is the one left showing.
    scenery.rabbit.mouths[0].run(wait(0.5s), repeat(4, showFor(0.2s), wait(0.2s)));
    scenery.rabbit.mouths[1].run(wait(0.5s), repeat(4, hideFor(0.2s), wait(0.2s)));
    room.schedule(Carrot_Sound, every(0.4s).repeats(3).firstAfter(0.5s));
    room.schedule(room.Etc_Method, 2.5s);
  }

  void sayGoodbye() {
    // The digging job started this sound to repeat for over an hour, so it has to be stopped here.
    room.unschedule(Rabbit_Sound);
    scenery.ground.peekingRabbit.run(hideAfter(1s));
    scenery.tray.goOut(3.2s);
    // The panel rises by the 200 it was lowered by when the rabbit's close-up opened. It moves as
    // the close-up shuts, and the next job gets its turn at 4.7s, when the panel has stopped.
    scenery.tray.panel.run(wait(4.2s), moveBy(0.5s, {0, 200}));
    scenery.rabbit.closeUp.closeAfter(4.2s);
    handOver(4.7s);
  }

  Sprite& ring = room.ring({357.6, 484.06});
  Sprite& icon = room.sprite("Carrotpck.png", {1120.4, 129.63}, onTray);
  // Only the first picture is carried. The others already lie at their places by the mouth and
  // merely show in turn.
  Sprites bites = room.family("Use_Carrot%dpck.png",
                              {home, {243.6, 440.79}, {286.8, 446.2}, {313.2, 448.9}, {361.2, 454.31}}, notYetHeld);
  Tool carrot{room,
              {.waiting = Step::CarrotWaiting,
               .held = bites[0],
               .icon = &icon,
               .home = home,
               .onRelease = OnRelease::HintAgain}};
};

}  // namespace

std::unique_ptr<Job> makeHaircut(Scenery& scenery) { return std::make_unique<Haircut>(scenery); }
std::unique_ptr<Job> makeCarrot(Scenery& scenery) { return std::make_unique<Carrot>(scenery); }

}  // namespace rooms::gate
