// Four strikes of the axe make a rough figure of the stone, and four of the hammer a statue.

#include <algorithm>

#include "rooms/hall/jobs.h"

namespace rooms::hall {
namespace {

struct Blow {
  Vec2 grip;  ///< from the dot to where the tool is held
  const char* sound;
  const char* chips;
};

// Added to the dot, the grip places the tool for its blows: at the dot {216, 552.6} the axe is
// held at {286, 552.6} and the hammer at {286, 462.6}.
constexpr Blow axeBlow{{70, 0}, "axe.mp3", "ston.plist"};
constexpr Blow hammerBlow{{70, -90}, "ice_ball_hammer.mp3", "hamer.plist"};

/// A tool that strikes each of its dots once, and goes back to the tray after every strike.
class Striker : public TrayTool {
 public:
  // The handlers capture `this`, so a Striker has to stay where it was built; Carving holds both
  // as members.
  Striker(TrayRoom& room, ToolPictures pictures, Sprites dots, const Blow& blow, Callback struck)
      : TrayTool(room, pictures, {}), dots_(std::move(dots)), blow_(blow), struck_(std::move(struck)) {
    onMove = [this] {
      for (std::size_t index = 0; index < dots_.size(); ++index) {
        if (!isDone(dots_[index]) && held.meets(dots_[index])) strike(index);
      }
    };
  }

  // Needs at least one dot, as the hint leads from `home` to the first. Arrows and dots share
  // their index, which strike() uses to hide the right arrow.
  void offer(Vec2 home) {
    unlock();
    set(Nodes{icon, held}, State::Free);
    room.aimHint(home, dots_[0].position());
    room.pointAt(dots_, 20);
    room.startHints();
  }

  bool isThrough() const { return std::ranges::all_of(dots_, isDone); }

 private:
  // Marks the dot first, so that later moves pass it by and struck_() already finds it counted in
  // isThrough(). That callback comes as the blows begin, not when they end.
  void strike(std::size_t index) {
    const Vec2 dot = dots_[index].position();
    markDone(dots_[index]);
    room.arrows()[index].hide();
    set(held, State::Busy);
    held.setPosition(dot + blow_.grip);
    const Action chipping = call([this, dot] { room.puff(blow_.chips, dot, 0.07s); });
    // The blows are over after 0.1 + 4 × (0.175 + 0.175) = 1.5 s, and then the tool returns to the
    // start of the hint.
    held.run(wait(0.1s), repeat(4, rotateTo(0.175s, 30), sound(blow_.sound), chipping, rotateTo(0.175s, 0)),
             moveTo(0.25s, room.hintStart()), call([this] { rest(); }), room.praising(dot));
    struck_();
  }

  void rest() {
    putDown();
    // After the last dot the tool stays Busy.
    if (!isThrough()) set(held, State::Free);
  }

  Sprites dots_;
  Blow blow_;
  Callback struck_;
};

class Carving : public HallJob {
 public:
  explicit Carving(Scenery& scenery) : HallJob(scenery) {
    // Far enough in from the tray's edge for the hint's hand to stay on the screen.
    room.onSetUp(Step::Axe, [this] { axe.offer({660, 447.1}); });
    room.onSetUp(Step::Hammer, [this] { hammer.offer({660, 233.5}); });
    room.onTearDown(TearDown::Statue, [this] { clearAway(); });
  }

 private:
  void axeStruck() {
    if (!axe.isThrough()) return;
    // The last strike has only just begun here; 1.5 s is the time its blows take, so the new stone
    // appears as they end.
    room.run(wait(1.5s), call([this] { reveal("QZ_H_Stone_02.png", axe); }), wait(0.7s), room.setUp(Step::Hammer));
  }

  void hammerStruck() {
    statue.smoke.show();
    if (!hammer.isThrough()) return;
    room.run(wait(1.5s), call([this] { unveilStatue(); }), wait(0.7s), room.tearDown(TearDown::Statue));
  }

  void reveal(const char* stone, const TrayTool& tool) {
    statue.stone.setPicture(stone);
    room.celebrate(lowerRight);
    set(tool.icon, State::Faint);
  }

  void unveilStatue() {
    statue.outline.hide();
    // Has to come before the lines below, because the statue in the hall takes over the picture
    // that this puts on the stone.
    reveal("QZ_H_Stone_03.png", hammer);
    Sprite& inHall = scenery.furniture.statue;
    inHall.setPicture(statue.stone.picture());
    inHall.setScale(0.4);
    inHall.setPosition({141.6, 578.7});
  }

  // The waits all count from the same moment: the marker leaves at once, its held picture at 0.5
  // s, the axe at 1, the hammer at 1.5, the tray at 2.2, and the close-up closes at 3.9 s.
  void clearAway() {
    statue.smoke.hide();
    const Action leaving = sequence(slide(rightward), sound(slideSound));
    statue.marker.icon.run(leaving);
    statue.marker.held.run(wait(0.5s), slide(rightward));
    Nodes{axe.icon, axe.held}.run(wait(1s), leaving);
    hammer.icon.run(wait(1.5s), leaving);
    statue.tray.run(wait(2.2s), leaving, wait(0.7s), hide());
    statue.closeUp.run(wait(3.9s), statue.closeUp.closing(), wait(0.5s), room.praising({0, 0}), wait(0.7s),
                       invitingTap(scenery.furniture.clock, {225.6, 922.1}));
  }

  // Declared before the two tools because their initialisers read it, and members are built in the
  // order of declaration.
  const StatueCloseUp& statue = scenery.statue;
  Striker axe{room, {statue.axeIcon, statue.axe}, statue.axeDots, axeBlow, [this] { axeStruck(); }};
  Striker hammer{room, statue.hammer, statue.hammerDots, hammerBlow, [this] { hammerStruck(); }};
};

}  // namespace

std::unique_ptr<TrayJob> makeCarving(Scenery& scenery) { return std::make_unique<Carving>(scenery); }

}  // namespace rooms::hall
