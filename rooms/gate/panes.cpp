// A tap opens the small window. Two taps knock out each cracked pane, and new glass is carried into the frames.

#include "rooms/gate/jobs.h"

namespace rooms::gate {
namespace {

// Indexed by side, like overPane and the window's panes and cracks, with the left one first.
constexpr std::array Glass_Particle{effect("Glass_Break.plist", {324, 649}, overEverything),
                                    effect("Glass_Break.plist", {441.6, 649}, overEverything)};
constexpr std::array<Vec2, 2> overPane{{{328.8, 775.2}, {428.4, 775.2}}};
constexpr std::size_t left = 0;
constexpr std::size_t right = 1;

// All the taps are registered at once, and the current step decides which of them answers. Each
// handler asks for the next step, so the chain runs window, left pane twice, right pane twice. A
// pane has two handlers on the same sprite, told apart only by their steps.
class OldPanes : public GateJob {
 public:
  explicit OldPanes(Scenery& scenery) : GateJob(scenery) {
    room.onTap(Step::WindowWaiting, room.hitBox({694.8, 633.69}, 3, hitBoxZ), [this] {
      window.closeUp.openOnTap();
      room.awaitTap(0.5s, Step::LeftPaneWaiting, overPane[left]);
    });
    room.onTap(Step::LeftPaneWaiting, window.oldPanes[left], [this] { crack(left, Step::LeftPaneCracked); });
    room.onTap(Step::LeftPaneCracked, window.oldPanes[left], [this] {
      shatter(left);
      room.awaitTap(1s, Step::RightPaneWaiting, overPane[right]);
    });
    room.onTap(Step::RightPaneWaiting, window.oldPanes[right], [this] { crack(right, Step::RightPaneCracked); });
    room.onTap(Step::RightPaneCracked, window.oldPanes[right], [this] {
      shatter(right);
      handOver(1s);
    });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::WindowWaiting, {693.6, 754.5}); }

 private:
  // Swaps the pane's first crack picture for the second, then asks for another tap on the same
  // pane under the step passed in. That step is what leads the second tap to shatter.
  void crack(std::size_t side, Step cracked) {
    play(clickSound);
    play("Crack.mp3");
    window.cracks[side][0].hide();
    window.cracks[side][1].show();
    room.schedule(room.rendomsound, 0.5s);
    room.awaitTap(0.5s, cracked, overPane[side]);
  }

  // Hides both crack pictures at once along with the pane. What comes next is left to the caller:
  // the left pane asks for the right one, and the right one hands over.
  void shatter(std::size_t side) {
    play(clickSound);
    play("glassdrop.mp3");
    window.cracks[side].hide();
    window.oldPanes[side].hide();
    room.schedule(Glass_Particle[side], 0.01s);
    room.schedule(room.Etc_Method, 1s);
  }

  WindowCloseUp& window = scenery.window;
};

// Each pane of glass has its own tool and its own frame. The right one stays parked until the left
// one is set.
class NewPanes : public GateJob {
 public:
  explicit NewPanes(Scenery& scenery) : GateJob(scenery) {
    leftGlass.onReach(frames[left], [this] {
      set(left);
      // set has just sent the tray out at 1s, so it comes back with the second pane at 2s, and the
      // hint follows at 3s when the pane is in.
      tray.comeIn(2s, {glass[right]});
      room.awaitDrag(3s, Step::RightGlassWaiting, {372, 158}, {418.8, 613.9});
    });
    rightGlass.onReach(frames[right], [this] {
      set(right);
      handOver(2s);
    });
  }

  void arrive(Seconds delay) override {
    tray.carry({glass[left]}, sequence(wait(delay), moveBy(1s, tray.inward)));
    room.awaitDrag(delay + 1s, Step::LeftGlassWaiting, {372, 158}, {298.8, 615.7});
  }

 private:
  // Called while the members are still being built, so the glass must be declared before the two
  // tools.
  Tool::Setup carried(std::size_t side, Step waiting) {
    return {.waiting = waiting, .held = glass[side], .home = {373.2, 176.93}, .onRelease = OnRelease::HintAgain};
  }

  void set(std::size_t side) {
    Sprite& pane = scenery.window.newPanes[side];
    // Parking the frame first keeps the pane from being set in it twice.
    park(frames[side]);
    // The spare pane waits on the tray at half size and grows into the window as it flies there.
    glass[side].run(together(hopTo(pane.position(), 1s), scaleTo(1s, 2)), hide());
    // The flying pane hides at the end of its one-second flight, and the window's own pane shows
    // at that same moment, so the change is not seen.
    pane.run(showAfter(1s));
    tray.goOut(1s);
    room.schedule(Touchwood_Sound, 1s);
    room.schedule(room.Etc_Method, 1s);
  }

  const Tray& tray = scenery.closeUpTray;
  Sprites frames = room.hitBoxes({{328.8, 667.04}, {441.6, 667.94}}, 0.5, zoneZ);
  Sprites glass = room.family("Window_thumb%dpck.png", Places(2, {1123.2, 176.93}), {.z = toolZ, .rotation = 90});
  Tool leftGlass{room, carried(left, Step::LeftGlassWaiting)};
  Tool rightGlass{room, carried(right, Step::RightGlassWaiting)};
};

}  // namespace

std::unique_ptr<Job> makeOldPanes(Scenery& scenery) { return std::make_unique<OldPanes>(scenery); }
std::unique_ptr<Job> makeNewPanes(Scenery& scenery) { return std::make_unique<NewPanes>(scenery); }

}  // namespace rooms::gate
