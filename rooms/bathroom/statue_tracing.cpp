// The pen is carried to a block of stone, where it joins 67 dots into the outline of a new statue.

#include "rooms/bathroom/jobs.h"
#include "rooms/framework/tool.h"

namespace rooms::bathroom {
namespace {

constexpr Vec2 nib{-95, -50};
constexpr Vec2 penRests{325.2, 378.6};
constexpr float lineRadius = 2;
constexpr Colour ink{35, 35, 35};
constexpr const char* dotSound = "Button_Drop_Sound.mp3";

class Tracing : public BathJob {
 public:
  explicit Tracing(Scenery& scenery) : BathJob(scenery) {
    pen.onReach(ring, [this] { setPenDown(); });
    // The tap that starts the tracing leaves the child with the pen and one dot: the hint then shows the way on.
    room.onTap(Step::TracingWaiting, pen.held(), [this] {
      dots[0].show();
      play(clickSound);
      room.hint().dragAfter(0.5s, penRests, nibOn(dots[1]));
    });
    // Lifting the finger leaves the pen where it is, so that the child can take her time, unless she could not find it
    // again there.
    room.onDrag([this](const Touch& touch) {
      if (room.isAt(Step::Tracing)) trace(touch.point);
    });
    pen.keepInReach(Step::Tracing, penRests, [this] {
      tip.setPosition(penRests + nib);
      if (next > 0) stretchBand();
      // Before the first dot is met, the pen's tip rests on it.
      room.hint().dragAfter(0.5s, penRests, nibOn(next == 0 ? dots[1] : nextDot()));
    });
  }

  void arrive(Seconds delay) override {
    page.stonePage.run(showAfter(delay));
    scenery.carving.tray.comeIn(delay, {scenery.carving.pen, scenery.carving.axe});
    ring.run(showAfter(delay + 1s));
    // Where the pen hops to, its nib lies on the ring.
    room.awaitDrag(delay + 1s, Step::PenWaiting, {272, 110}, penRests);
  }

 private:
  void setPenDown() {
    retire(ring);
    pen.held().run(hopTo(penRests, 1s));
    room.schedule(room.rendomsound, 1s);
    room.awaitDrag(1s, Step::TracingWaiting, penRests, nibOn(dots[1]));
  }

  void trace(Vec2 finger) {
    room.hint().dismiss();
    pen.held().stopActions();  // it may be on its way back into reach
    pen.held().setPosition(finger);
    tip.setPosition(finger + nib);
    if (next == 0) {
      if (!tip.meets(dots[0])) return;
      play(dotSound);
      circle_texture_2();
      next = 1;
    }
    const Vec2 last = stretchBand();
    if (!tip.meets(nextDot())) return;
    play(dotSound);
    page.traceLines.drawSegment(last, nextDot().position(), lineRadius, ink);
    if (next == 3) room.schedule(room.rendomsound, 0.25s);
    ++next;
    circle_texture_2();
    if (next > dots.size()) finish();
  }

  /// From the last dot reached to the pen's tip. Returns where it starts.
  Vec2 stretchBand() const {
    const Vec2 last = dots[next - 1].position();
    page.rubberBand.clear();
    page.rubberBand.drawSegment(last, tip.position(), lineRadius, ink);
    return last;
  }

  /// Where the finger holds the pen when its nib is on `dot`.
  static Vec2 nibOn(const Sprite& dot) { return dot.position() - nib; }

  /// The outline ends where it began.
  Sprite& nextDot() const { return dots[next % dots.size()]; }

  /// Shows the dot to go to.
  void circle_texture_2() {
    dots.stopActions();
    if (next == 0) return dots[1].show();
    if (next > dots.size()) return;
    nextDot().show();
    nextDot().run(pulse(1.1, 0.9));
  }

  void finish() {
    room.setStep(Step::OutlineClosed);
    room.setStep(Step::OutlineShown);
    page.outline.run(fadeIn(1s));
    dots.run(fadeOut(1s));
    page.rubberBand.run(fadeOut(1s));
    page.traceLines.clear();
    pen.held().run(moveTo(1s, pen.home()), hide());
    scenery.carving.pen.run(showAfter(1s));
    room.schedule(room.Etc_Method, 1s);
    handOver(1s);
  }

  const StatueCloseUp& page = scenery.statue;
  const Sprites& dots = page.dots;
  std::size_t next = 0;
  Sprite& ring = room.ring({230.4, 327.2});
  Sprite& tip = room.sprite("dotpck.png", {3400, 60}, hidden);
  Tool pen{room,
           {.waiting = Step::PenWaiting,
            .held = room.sprite("marker_yousepck.png", {270, 105.5}, notYetHeld),
            .icon = &scenery.carving.pen,
            .home = {270, 105.5},
            .onRelease = OnRelease::HintAgain}};
};

}  // namespace

std::unique_ptr<Job> makeTracing(Scenery& scenery) { return std::make_unique<Tracing>(scenery); }

}  // namespace rooms::bathroom
