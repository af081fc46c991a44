// A tap opens the toppled glass. It gets a new candle, which is lit with a match.

#include "rooms/bathroom/jobs.h"
#include "rooms/bathroom/match.h"

namespace rooms::bathroom {
namespace {

constexpr Burst Divi_Particle = celebration({686.4, 99.2}, 0.5);

class Candle : public BathJob {
 public:
  explicit Candle(Scenery& scenery) : BathJob(scenery) {
    room.onTap(Step::GlassWaiting, scenery.table.dirtyGlass, [this] { open(); });
    candle.onReach(zone, [this] { set(); });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::GlassWaiting, {679.2, 115.4}); }

 private:
  void open() {
    scenery.glass.closeUp.openOnTap();
    // The candle is a sprite of the room, not of the tray, so it is passed along to come in too:
    // from its parking x of -396.8 to its home at 103.2, 500 to the right.
    scenery.tray.comeIn(0.5s, {candle.held()});
    room.playAfter(0.5s, whooshSound);
    room.awaitDrag(1.5s, Step::CandleWaiting, {91.2, 128.9}, {381.6, 593.1});
  }

  void set() {
    retire(zone);
    // Two sprites trade places. The candle in hand hops to where the close-up's own candle lies
    // hidden and then hides, and 0.5 s after the drop the close-up's candle shows and stays in the
    // glass.
    candle.held().run(hopTo(scenery.glass.candle.position()), hide());
    scenery.glass.candle.run(showAfter(0.5s));
    scenery.tray.goOut(0.5s);
    room.schedule(room.Etc_Method, 0.5s);
    handOver(1.5s);
  }

  Sprite& zone = room.hitBox({397.2, 630.1});
  Tool candle{room,
              {.waiting = Step::CandleWaiting,
               .held = room.sprite("candle_popuppck.png", {-396.8, 169.5}, onTray),
               .home = {103.2, 169.5},
               .onRelease = OnRelease::HintAgain}};
};

class CandleFire : public BathJob {
 public:
  explicit CandleFire(Scenery& scenery) : BathJob(scenery) {
    match.burning.onReach(wick, [this] { light(); });
  }

  void arrive(Seconds delay) override {
    bringIn(match, delay);
    room.awaitDrag(delay + 1s, Step::StickWaiting, byTheStick, headOnTheRing);
  }

 private:
  void catchFire() {
    retire(match.ring);
    room.schedule(match.FireBurning_Sound, 1s);
    // With the ring at {400.8, 734.6}, flameOn gives {420.8, 712.1}: the finger stops right of and
    // below the wick, and the flame ends up left of and above it.
    match.offerFlame({wick}, flameOn(wick.position()));
  }

  void light() {
    retire(wick);
    match.crackling.stop();
    match.lightWick();
    // The flame starts to fade in at 1 s and the glow behind it at 1.5 s. The table changes at
    // once, while the close-up is still open, so the lit glass is already there when it closes at
    // 3.5 s.
    scenery.glass.flames[1].run(wait(1s), fadeIn(0.5s));
    scenery.glass.flames[0].run(wait(1.5s), fadeIn(0.5s));
    scenery.glass.closeUp.closeAfter(3.5s);
    scenery.table.dirtyGlass.hide();
    Nodes{scenery.table.cleanGlass, scenery.table.flame}.show();
    room.schedule(Divi_Particle, 4s);
    room.schedule(room.Etc_Method, 1.5s);
    handOver(6s);
  }

  Sprite& wick = room.ring({400.8, 734.6});
  Match match{room, Match::forWick(matchLayout, Step::StickWaiting, Step::FlameWaiting, [this] { catchFire(); })};
};

}  // namespace

std::unique_ptr<Job> makeCandle(Scenery& scenery) { return std::make_unique<Candle>(scenery); }
std::unique_ptr<Job> makeCandleFire(Scenery& scenery) { return std::make_unique<CandleFire>(scenery); }

}  // namespace rooms::bathroom
