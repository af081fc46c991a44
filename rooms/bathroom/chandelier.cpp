// A tap opens the chandelier. A match lights its four candles, in any order, and the room is done.

#include "rooms/bathroom/jobs.h"
#include "rooms/bathroom/match.h"
#include "rooms/framework/drop_job.h"

namespace rooms::bathroom {
namespace {

struct Wick {
  Vec2 stickAt;
  Vec2 flameAt;
};

// A wick's index also picks its ring, its fire and its glow, so the rings below must keep this
// order. The stick and the flame have separate places, because the flame burns at the stick's
// upper left end: 45.6 to the left and 43.6 higher for the first wick.
constexpr auto wicks = std::to_array<Wick>({
    {{208.8, 668.8}, {163.2, 712.4}},
    {{304.8, 675.2}, {261.6, 718.7}},
    {{562.8, 669.7}, {517.2, 717.8}},
    {{661.2, 667.9}, {616.8, 715.1}},
});

// Opening the chandelier brings the match. Striking it runs catchFire, which offers the flame to
// the four rings, and each ring reached runs light.
class Chandelier : public BathJob {
 public:
  explicit Chandelier(Scenery& scenery) : BathJob(scenery) {
    room.onTap(Step::ChandelierWaiting, scenery.fittings.chandelier, [this] { open(); });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::ChandelierWaiting, {404.4, 960.9}); }

 private:
  void open() {
    chandelier.closeUp.openOnTap();
    bringIn(match, 0.5s);
    room.awaitDrag(1.5s, Step::LastStickWaiting, byTheStick, headOnTheRing);
  }

  void catchFire() {
    retire(match.ring);
    room.schedule(match.FireBurning_Sound, 1s);
    match.offerFlame(rings, flameOn(rings[0].position()));
  }

  // The fire shows from 1 s and its glow from 1.5 s. The flame is offered again after 3.1 s, to
  // leave time for the hop, the 1 s pause and the flight home.
  void light(std::size_t wick) {
    match.stick.run(hopTo(wicks[wick].stickAt), wait(1s), match.burning.flyHome());
    match.flame.run(hopTo(wicks[wick].flameAt), wait(1s), flyTo(1s, matchLayout.flameHome));
    chandelier.fires[wick].run(wait(1s), fadeIn(0.5s));
    chandelier.glows[wick].run(wait(1.5s), fadeIn(0.5s));
    lighting.resumeAfter(3.1s);
    if (lighting.allHit()) endRoom();
  }

  // The step changes at once, but the box, stick and flame wait 3 s, so that the last flight home
  // can end before they slide out. The close-up closes at 4 s, and the step is Done at 4.6 s, just
  // after the ending set for 4.5 s.
  void endRoom() {
    room.setStep(Step::Ending);
    Nodes{match.box, match.stick, match.flame}.run(wait(3s), slideOut(toTheRight));
    match.crackling.stop();
    chandelier.closeUp.closeAfter(4s);
    // The room's chandelier burns as the close-up left it.
    scenery.fittings.chandelierLights.run(showAfter(4s));
    // Whatever the button was doing is stopped first, so that it can't pull against the move
    // below.
    scenery.nextButton.stopActions();
    scenery.nextButton.run(wait(4.5s), moveTo(1s, {173, 955.5}));
    room.schedule(room.View_End_Method, 4.5s);
    room.stepAfter(4.6s, Step::Done);
  }

  const ChandelierCloseUp& chandelier = scenery.chandelier;
  Sprites rings = room.rings({{163.2, 710.3}, {264, 710.3}, {523.2, 712.1}, {620.4, 706.7}});
  Match match{room,
              {.layout = matchLayout,
               .coldWaiting = Step::LastStickWaiting,
               .burningWaiting = Step::LastFlameWaiting,
               .onBurningRelease = OnRelease::NoHint,
               .struck = [this] { catchFire(); }}};
  // This takes the match's tool and the rings, so both must be declared above it. The match's
  // callback uses this member too, but runs only once the match is struck, when the whole job has
  // been built.
  DropJob lighting{match.burning, rings, [this](std::size_t wick) { light(wick); }, nullptr};
};

}  // namespace

std::unique_ptr<Job> makeChandelier(Scenery& scenery) { return std::make_unique<Chandelier>(scenery); }

}  // namespace rooms::bathroom
