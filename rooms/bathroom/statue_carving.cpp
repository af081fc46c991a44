// The axe chops at the stone in three places, and the statue comes out of it.

#include "rooms/bathroom/jobs.h"
#include "rooms/framework/tool.h"

namespace rooms::bathroom {
namespace {

constexpr Cue Stone_Sound{"stone_place.mp3"};
constexpr Vec2 axeHome{526.8, 107.3};

/// The axe is held by the end of its handle, and its blade strikes the ring when the finger is where the axe hops to
/// chop, so that is where the hint leads the finger.
struct Chop {
  Step waiting;
  Vec2 axeAt;
  Vec2 chipsAt;
};

constexpr auto chops = std::to_array<Chop>({
    {.waiting = Step::FirstChopWaiting, .axeAt = {373.2, 631.9}, .chipsAt = {285.6, 608.5}},
    {.waiting = Step::SecondChopWaiting, .axeAt = {628.8, 558.9}, .chipsAt = {541.2, 539}},
    {.waiting = Step::ThirdChopWaiting, .axeAt = {478.8, 440.8}, .chipsAt = {388.8, 421.9}},
});

class Carving : public BathJob {
 public:
  explicit Carving(Scenery& scenery) : BathJob(scenery) {
    axe.onDrag([this](const Touch&) {
      if (axe.touches(rings[current])) chop();
    });
  }

  void arrive(Seconds delay) override {
    axe.waitAt(chops[current].waiting);
    rings[current].run(showAfter(delay));
    room.awaitDrag(delay, chops[current].waiting, axeHome, chops[current].axeAt);
  }

 private:
  void chop() {
    axe.reachTarget();
    retire(rings[current]);
    axe.held().run(hopTo(chops[current].axeAt), repeat(3, rotateTo(0.25s, 25), rotateTo(0.25s, 0)), axe.flyHome(),
                   hide());
    scenery.carving.axe.run(showAfter(3s));
    chips.run(wait(0.75s), repeat(3, wait(0.25s), showFor(0.25s)));
    room.schedule(Stone_Sound, every(0.5s).repeats(2).firstAfter(1s));
    if (current + 1 == chops.size()) return finish();
    ++current;
    chips.run(wait(2.25s), moveTo(0.01s, chops[current].chipsAt));
    room.schedule(room.rendomsound, 2s);
    arrive(3s);
  }

  void finish() {
    const StatueCloseUp& page = scenery.statue;
    Nodes{page.stone, page.outline}.run(wait(3s), fadeOut(1s));
    page.statue.run(wait(3s), fadeIn(1s));
    scenery.carving.tray.goOut(4s, {scenery.carving.pen, scenery.carving.axe});
    page.stonePage.run(hideAfter(5s));
    room.schedule(room.Etc_Method, 4s);
    handOver(5s);
  }

  std::size_t current = 0;
  Sprites rings = room.rings({{288, 622.9}, {540, 553.5}, {392.4, 422.8}});
  Tool axe{room,
           {.waiting = Step::FirstChopWaiting,
            .held = room.sprite("Axe_yousepck.png", axeHome, {.z = toolZ, .anchor = {0.9, 0.1}, .hidden = true}),
            .icon = &scenery.carving.axe,
            .home = axeHome,
            .onRelease = OnRelease::HintAgain}};
  Node& chips = room.hiddenEmitter("Tobren_Scissorparticle.plist", chops[0].chipsAt, toolZ);
};

}  // namespace

std::unique_ptr<Job> makeCarving(Scenery& scenery) { return std::make_unique<Carving>(scenery); }

}  // namespace rooms::bathroom
