// One chair is unfolded. The other gets a new leg and two nuts, and the hammer drives the nuts home.

#include "rooms/balcony/jobs.h"

namespace rooms::balcony {
namespace {

constexpr Cue Hammer_Sound{"Dorvak78_Metal1.mp3"};
constexpr Burst RightChair_Particle = celebration({512.4, 565.2});
constexpr Vec2 trayMiddle{646.8, 105.5};
constexpr Vec2 nutHome{600, 271.3};
constexpr Vec2 hammerHintFrom{665, 104};

// Two taps and a drag: the folding chair is opened, then the broken chair's close-up, and the leg
// goes from the tray to the chair. The close-up stays open for the nuts and the hammer.
class ChairLeg : public BalconyJob {
 public:
  explicit ChairLeg(Scenery& scenery) : BalconyJob(scenery) {
    room.onTap(Step::FoldedChairWaiting, scenery.furniture.foldingChair.before, [this] { unfold(); });
    room.onTap(Step::BrokenChairWaiting, scenery.furniture.brokenChair.before, [this] { open(); });
    // The leg is turned while it is in the hand, and turned back on its way home if it is let go
    // too early.
    leg.onPickUp([this] { leg.held().setRotation(-90); });
    leg.onLetGo([this] { leg.whileReturning(leg.held(), rotateTo(0.01s, 0)); });
    leg.onReach(room.hitBox({428.4, 489.5}, 1, toolZ), [this] { fit(); });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::FoldedChairWaiting, {265.2, 631.9}); }

 private:
  void unfold() {
    play(clickSound);
    play(knockSound);
    scenery.furniture.foldingChair.happen();
    room.schedule(room.Etc_Method, 1s);
    room.awaitTap(1s, Step::BrokenChairWaiting, {556.8, 552.3});
  }

  void open() {
    scenery.chair.closeUp.openOnTap();
    scenery.tray.comeIn(0.5s, {leg.held()});
    room.playAfter(0.5s, whooshSound);
    room.awaitDrag(1.5s, Step::LegWaiting, {662, 107}, {384, 454.3});
  }

  // The dragged leg hops to the place of the chair's own leg and hides on landing. That leg
  // appears at the same 1s, so the two pass for one.
  void fit() {
    leg.held().run(hopTo(scenery.chair.leg.position(), 1s), hide());
    scenery.chair.leg.run(showAfter(1s));
    scenery.tray.goOut(1s);
    room.schedule(room.Etc_Method, 1s);
    handOver(2s);
  }

  Tool leg{room,
           {.waiting = Step::LegWaiting,
            .held = room.sprite("chair_lag_thumepck.png", trayMiddle + toTheRight, onTray),
            .home = trayMiddle,
            .onRelease = OnRelease::HintAgain}};
};

// Brings the nuts one at a time: the second slides in only after the first has reached its ring.
// Both end up loose, as the hammer job expects to find them.
class Nuts : public BalconyJob {
 public:
  explicit Nuts(Scenery& scenery) : BalconyJob(scenery) {
    first.onReach(rings[0], [this] {
      fit(0);
      // The nut sets off at 1s and its ring shows at 2s, just when the drag is awaited.
      bringIn(1, 1s);
      room.awaitDrag(2s, Step::SecondNutWaiting, {583, 288}, {418.8, 606.6});
    });
    second.onReach(rings[1], [this] {
      fit(1);
      handOver(1s);
    });
  }

  void arrive(Seconds delay) override {
    bringIn(0, delay);
    room.awaitDrag(delay + 1s, Step::FirstNutWaiting, {583, 288}, {378, 603.9});
  }

 private:
  Tool::Setup carried(std::size_t index, Step waiting) {
    return {.waiting = waiting, .held = nuts[index], .home = nutHome, .onRelease = OnRelease::HintAgain};
  }

  // The ring waits a second longer than the nut, so that the nut arrives before its goal is shown.
  void bringIn(std::size_t index, Seconds delay) {
    nuts[index].run(wait(delay), slideIn(toTheLeft));
    rings[index].run(showAfter(delay + 1s));
  }

  void fit(std::size_t index) {
    // Picture 0 of a nut is the loose one. The hammer job replaces it with pictures 1 and 2.
    Sprite& loose = scenery.chair.nuts[index][0];
    retire(rings[index]);
    nuts[index].run(hopTo(loose.position(), 1s), hide());
    loose.run(showAfter(1s));
    room.schedule(Touchwood_Sound, 1s);
    room.schedule(room.Etc_Method, 1s);
  }

  Sprites rings = room.rings({{402, 633.7}, {441.6, 634.6}});
  Sprites nuts = room.copies("nut_1pck.png", Places(2, nutHome + toTheRight), onTray);
  Tool first{room, carried(0, Step::FirstNutWaiting)};
  Tool second{room, carried(1, Step::SecondNutWaiting)};
};

// Drives the two nuts home in turn. An icon lies on the tray and stands in for the hammer, which
// stays hidden until it is needed.
class Hammer : public BalconyJob {
 public:
  explicit Hammer(Scenery& scenery) : BalconyJob(scenery) {
    first.onReach(rings[0], [this] {
      strike(0, {372, 502.1});
      rings[1].run(showAfter(5s));
      // The head, above the finger, ends on the ring.
      room.awaitDrag(5s, Step::SecondBlowsWaiting, hammerHintFrom, {392.2, 515.3});
    });
    second.onReach(rings[1], [this] {
      strike(1, {412.8, 500.3});
      finish();
    });
  }

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {icon});
    rings[0].run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, Step::FirstBlowsWaiting, hammerHintFrom, {361.2, 584.1});
  }

 private:
  // The head is what must touch the ring. It is carried at an offset from the hammer, clear of the
  // finger.
  Tool::Setup hammerAt(Step waiting) {
    return {.waiting = waiting,
            .held = hammer,
            .icon = &icon,
            .home = trayMiddle,
            .hitBox = {&head, {35, 140}},
            .onRelease = OnRelease::HintAgain};
  }

  // The hop ends at 1s, three swings of 1s each end at 2s, 3s and 4s, and the hammer is back and
  // hidden at 5s, when the icon returns. A blow sounds at the end of each swing. The nut shows
  // picture 0 until 2s, picture 1 until 3s, and picture 2 from then on.
  void strike(std::size_t index, Vec2 from) {
    const Sprites& nut = scenery.chair.nuts[index];
    retire(rings[index]);
    hammer.run(hopTo(from, 1s), repeat(3, rotateTo(0.5s, -40), rotateTo(0.5s, 0)), flyTo(1s, trayMiddle), hide());
    icon.run(showAfter(5s));
    nut[0].run(hideAfter(2s));
    nut[1].run(wait(2s), showFor(1s));
    nut[2].run(showAfter(3s));
    room.schedule(Hammer_Sound, every(1s).repeats(2).firstAfter(2s));
    room.schedule(room.Etc_Method, 4s);
  }

  // These delays count from the same moment as those in strike. The tray leaves at 5s because the
  // icon is back on it only then, and the close-up closes a second later. The chair in the room is
  // changed at once, while the close-up is still open.
  void finish() {
    scenery.tray.goOut(5s, {icon});
    scenery.chair.closeUp.closeAfter(6s);
    scenery.furniture.brokenChair.happen();
    room.schedule(RightChair_Particle, 6.5s);
    handOver(6.5s);
  }

  Sprites rings = room.rings({{386.4, 651.7}, {427.2, 655.3}});
  Sprite& icon = room.sprite("hammer_thumepck.png", trayMiddle + toTheRight, onTray);
  Sprite& hammer = room.sprite("hammerpck.png", trayMiddle, {.z = toolZ, .anchor = {0.6, 0.2}, .hidden = true});
  Sprite& head = room.hitBox({5428.4, 489.5}, 1, toolZ);
  // Built after hammer, icon and head, because hammerAt refers to all three.
  Tool first{room, hammerAt(Step::FirstBlowsWaiting)};
  Tool second{room, hammerAt(Step::SecondBlowsWaiting)};
};

}  // namespace

std::unique_ptr<Job> makeChairLeg(Scenery& scenery) { return std::make_unique<ChairLeg>(scenery); }
std::unique_ptr<Job> makeNuts(Scenery& scenery) { return std::make_unique<Nuts>(scenery); }
std::unique_ptr<Job> makeHammer(Scenery& scenery) { return std::make_unique<Hammer>(scenery); }

}  // namespace rooms::balcony
