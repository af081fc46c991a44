// The statue's close-up opens, and the marker joins sixteen marks on the stone, in their order.

#include "rooms/hall/jobs.h"

namespace rooms::hall {
namespace {

constexpr Vec2 nib{-100, 30};
/// Just above the first mark, pointing down at it.
constexpr Vec2 firstMarkArrow{297.6, 836.4};
constexpr float lineRadius = 3;
constexpr Colour ink{0, 0, 255, 255};

class Tracing : public HallJob {
 public:
  explicit Tracing(Scenery& scenery) : HallJob(scenery) {
    openOnTap(scenery.furniture.statue, statue.closeUp, Step::Tracing);
    room.onSetUp(Step::Tracing, [this] { bringTools(); });
    marker.onPickUp = [this] {
      room.arrows()[0].hide();
      beckon(marks[reached == 0 ? 0 : reached - 1]);
    };
    marker.onMove = [this] { trace(); };
    marker.onRelease = [this] { statue.rubberBand.clear(); };
  }

 private:
  static void beckon(Node& mark) { mark.run(pulse(1.1, 0.9)); }

  void bringTools() {
    // The hint starts far enough in from the tray's edge for its hand to stay on the screen, and ends with the finger
    // where the nib, which reaches out to the left, is on the first mark.
    room.aimHint({660, 705.8}, marks[0].position() - nib);
    const Action arrival = sequence(slideIn(leftward), sound(slideSound));
    statue.tray.run(show(), arrival);
    marker.icon.run(wait(0.5s), arrival, call([this] { marker.arrived(); }));
    marker.held.run(wait(0.5s), slideIn(leftward));
    Nodes{statue.axeIcon, statue.axe}.run(wait(1s), arrival);
    statue.hammer.held.run(wait(1.5s), arrival);
    statue.hammer.icon.run(wait(1.5s), arrival, call([this] { showTheStart(); }));
  }

  void showTheStart() {
    marks[0].setScale(1);
    // The marker has been in for a second, and a quick child needs no telling.
    if (reached > 0 || is(marker.held, State::Held)) return;
    room.pointAt(firstMarkArrow);
    room.startHints();
  }

  void trace() {
    Sprite& hitBox = room.hitBox();
    hitBox.setPosition(marker.held.position() + nib);
    statue.rubberBand.clear();
    if (hitBox.meets(marks[reached])) {
      reachNextMark();
    } else if (reached > 0) {
      statue.rubberBand.drawSegment(marks[reached - 1].position(), hitBox.position(), lineRadius, ink);
    }
  }

  void reachNextMark() {
    play(touchSound);
    if (reached == 0) {
      marks[0].setScale(1);
    } else {
      statue.traceLine.drawSegment(marks[reached - 1].position(), marks[reached].position(), lineRadius, ink);
    }
    marks.stopActions();
    if (++reached == marks.size()) return closeOutline();
    // The last mark lies on the first.
    if (reached == marks.size() - 1) marks[0].setScale(0);
    beckon(marks[reached]);
  }

  void closeOutline() {
    marks.hide();
    set(marker.held, State::Finished);
    marker.held.run(wait(0.5s), flyTo(0.5s, room.hintStart()), call([this] { marker.putDown(); }), wait(0.5s),
                    room.setUp(Step::Axe));
    room.after(0.5s, [this] {
      statue.traceLine.clear();
      statue.outline.show();
      room.praise({284.4, 603.9});
      set(marker.icon, State::Faint);
    });
  }

  const StatueCloseUp& statue = scenery.statue;
  const Sprites& marks = statue.marks;
  TrayTool marker{room, statue.marker, {.hitBoxScale = 0.6, .returnEasing = backInOut, .returnSound = nullptr}};
  std::size_t reached = 0;
};

}  // namespace

std::unique_ptr<TrayJob> makeTracing(Scenery& scenery) { return std::make_unique<Tracing>(scenery); }

}  // namespace rooms::hall
