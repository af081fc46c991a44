// Two moulds go round the broken pillar and are filled with cement. Once the clock has dried it, taps take them off.

#include "rooms/balcony/jobs.h"
#include "rooms/framework/time_lapse.h"

namespace rooms::balcony {
namespace {

constexpr Vec2 mouldHome{108, 128.9};
constexpr Vec2 trowelHome{718.8, 276.73};
constexpr Vec2 loadHome{654, 205.52};
/// The cement hints start on the load that the trowel carries, not on the bowl.
constexpr Vec2 loadedTrowel{652, 204};

// Where the mould, the trowel and its load go for one half of the pillar. The load lies about 67
// left of the trowel and 71 to 72 below it in both halves.
struct Half {
  Vec2 mouldAt;
  Vec2 trowelAt;
  Vec2 loadAt;
};

constexpr std::array<Half, 2> halves{{
    {.mouldAt = {384, 356.96}, .trowelAt = {487.2, 566.08}, .loadAt = {420, 494.87}},
    {.mouldAt = {384, 538.14}, .trowelAt = {489.6, 737.35}, .loadAt = {422.4, 665.24}},
}};
constexpr std::size_t lower = 0;
constexpr std::size_t upper = 1;

// Goes through the pillar twice, lower half first: a mould is dragged on, then the trowel is
// dragged to its ring. Each drag has its own Tool tied to its own waiting step, though both passes
// move the same trowel and load.
class Cement : public BalconyJob {
 public:
  explicit Cement(Scenery& scenery) : BalconyJob(scenery) {
    room.onTap(Step::PillarWaiting, room.hitBox({672, 512}, 1, toolZ), [this] { open(); });
    lowerMould.onReach(targets[lower], [this] {
      set(lower, 2s);
      tray.comeIn(1s, {bowl, trowel, load});
      room.awaitDrag(2s, Step::FirstCementWaiting, loadedTrowel, {342, 429.97});
    });
    // The upper mould slides in only after this pass, and its drag is awaited a second after it
    // sets off.
    firstPass.onReach(rings[lower], [this] {
      fill(lower);
      moulds[upper].run(wait(2.5s), slideIn(toTheRight));
      room.awaitDrag(3.5s, Step::UpperMouldWaiting, {82.8, 86.54}, {346.8, 539.94});
    });
    upperMould.onReach(targets[upper], [this] {
      set(upper, 1s);
      room.awaitDrag(1s, Step::SecondCementWaiting, loadedTrowel, {364.8, 615.66});
    });
    secondPass.onReach(rings[upper], [this] {
      fill(upper);
      dry();
    });
    room.onTap(Step::UpperMouldDry, moulds[upper], [this] {
      takeOff(upper);
      room.awaitTap(2.5s, Step::LowerMouldDry, {400.8, 426.37});
    });
    room.onTap(Step::LowerMouldDry, moulds[lower], [this] {
      takeOff(lower);
      room.schedule(ToolBack_Sound, 1.5s);
      handOver(2.5s);
    });
    // The load is a sprite of its own, so each pass must be told to bring it back along with the
    // trowel.
    firstPass.returnWith(load, loadHome);
    secondPass.returnWith(load, loadHome);
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::PillarWaiting, {674.4, 570.6}); }

 private:
  Tool::Setup mouldAt(Step waiting, std::size_t half) {
    return {.waiting = waiting, .held = moulds[half], .home = mouldHome, .onRelease = OnRelease::HintAgain};
  }

  Tool::Setup trowelAt(Step waiting) {
    // The load, not the trowel, has to touch the ring. The offset is its place beside the trowel:
    // (718.8, 276.73) plus (-65, -70) is (653.8, 206.73), almost exactly loadHome.
    return {.waiting = waiting,
            .held = trowel,
            .home = trowelHome,
            .hitBox = {&load, {-65, -70}},
            .onRelease = OnRelease::HintAgain};
  }

  void open() {
    scenery.pillar.closeUp.openOnTap();
    moulds[lower].run(wait(0.5s), slideIn(toTheRight));
    room.playAfter(0.5s, whooshSound);
    room.awaitDrag(1.5s, Step::LowerMouldWaiting, {51.6, 71.21}, {337.2, 346.14});
  }

  // The ring appears at the moment the next drag is awaited: after 2s for the lower half, because
  // the tray comes in first, and after 1s for the upper half, when the tray is already there. The
  // sound at 1s falls on the mould's landing.
  void set(std::size_t half, Seconds ringDelay) {
    park(targets[half]);
    moulds[half].run(hopTo(halves[half].mouldAt, 1s));
    rings[half].run(showAfter(ringDelay));
    room.schedule(Touchwood_Sound, 1s);
    room.schedule(room.Etc_Method, 1s);
  }

  void fill(std::size_t half) {
    retire(rings[half]);
    trowel.run(hopTo(halves[half].trowelAt), wait(1s), flyTo(1s, trowelHome));
    // The load fades out as if poured, flies home unseen, and is made opaque again there, ready
    // for the second pass.
    load.run(hopTo(halves[half].loadAt), fadeOut(1s), flyTo(1s, loadHome), fadeTo(0.01s, 255));
    room.schedule(Cement_Sound, 0.5s);
    room.schedule(room.rendomsound, 1s);
    room.playAfter(2s, Shovel_Sound.file);
    room.schedule(ToolCome_Sound, 2.5s);
  }

  // Called straight after fill, whose actions are still moving the trowel and the load, so
  // everything that leaves has to wait. The load goes 0.01s later than the tray, which is the
  // length of its last fade.
  void dry() {
    tray.goOut(2.5s, {bowl, trowel});
    load.run(wait(2.51s), slideOut(toTheRight));
    scenery.pillar.cemented.show();
    clock.runAfter(3.5s);
    // Taps count only once the clock, started at 3.5s, has run its full duration.
    room.awaitTap(3.5s + TimeLapse::duration, Step::UpperMouldDry, {393.6, 626.48});
  }

  // Four rocking moves of 0.25s take 1s, the lift 0.5s and the wait 1s, so the mould slides away
  // at 2.5s. Callers use the same 2.5s for what comes next.
  void takeOff(std::size_t half) {
    const Action rock =
        sequence(moveBy(0.25s, {-5, 0}), moveBy(0.25s, {10, 0}), moveBy(0.25s, {-1, 0}), moveBy(0.25s, {5, 0}));
    play(clickSound);
    moulds[half].run(rock, moveBy(0.5s, {0, 30}), wait(1s), slideOut(toTheRight));
    room.playAfter(1s, knockSound);
    room.schedule(room.Etc_Method, 2.5s);
  }

  const Tray& tray = scenery.tray;
  Sprites targets = room.hitBoxes({{384, 361.46}, {387.6, 526.42}}, 2);
  Sprites rings = room.rings({{386.4, 459.72}, {380.4, 633.69}}, 15);
  // Both start off to the left and are brought home by slideIn(toTheRight).
  Sprites moulds{room.sprite("piller_boxpck.png", mouldHome + toTheLeft, onTray),
                 room.sprite("piller_box_2pck.png", mouldHome + toTheLeft, onTray)};
  Sprite& bowl = room.sprite("cement_bowlpck.png", {1114.4, 133.41}, onTray);
  Sprite& trowel = room.sprite("handel_youse1pck.png", trowelHome + toTheRight, {.z = toolZ, .anchor = {0.8, 0.8}});
  Sprite& load = room.sprite("handel_youse2pck.png", {1152.8, 205.52}, onTray);
  TimeLapse clock{room};
  // The four tools stand last because mouldAt and trowelAt read moulds, trowel and load, and
  // members are built in the order of their declaration.
  Tool lowerMould{room, mouldAt(Step::LowerMouldWaiting, lower)};
  Tool firstPass{room, trowelAt(Step::FirstCementWaiting)};
  Tool upperMould{room, mouldAt(Step::UpperMouldWaiting, upper)};
  Tool secondPass{room, trowelAt(Step::SecondCementWaiting)};
};

}  // namespace

std::unique_ptr<Job> makeCement(Scenery& scenery) { return std::make_unique<Cement>(scenery); }

}  // namespace rooms::balcony
