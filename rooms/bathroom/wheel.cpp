// A ship's wheel is put together from eleven pieces. Turning it makes the statue fill the tub.

#include <deque>

#include "rooms/bathroom/jobs.h"
#include "rooms/framework/carrier.h"
#include "rooms/framework/tool.h"

namespace rooms::bathroom {
namespace {

// Placed at the origin because finish() passes the statue along with it when it is scheduled.
constexpr Burst StatueBg_Particle = celebration({0, 0});
constexpr int dim = 100;
constexpr int bright = 255;
// One home for each of the four icons, not for each piece: iconOf() turns a piece into an index
// here.
constexpr auto pieceHomes = std::to_array<Vec2>({{195.6, 100.1}, {321.6, 101}, {459.6, 104.6}, {601.2, 104.6}});
constexpr float halfTurn = 180;

/// The fourth icon hands out all the handles.
std::size_t iconOf(std::size_t piece) { return std::min<std::size_t>(piece, 3); }

/// A big piece is carried at about the size of its icon, so that it stays in view near the tray, and grows as it
/// hops onto its place.
float inHand(const Sprite& piece) {
  // A piece 320 wide is carried at half its size. One of 100 would come to 1.6, and the limit
  // keeps it at 1, so that small pieces are never blown up.
  constexpr float carried = 160;
  return std::min(1.0F, carried / piece.size().width);
}

// Each piece has a tool that is carried, a guide that shows where it belongs and later stands in
// for it, and a dashed place. The pieces are set strictly in order, since fit() moves the room on
// to the next piece's waiting step, and the last one leads to finish().
class Wheel : public BathJob {
 public:
  explicit Wheel(Scenery& scenery) : BathJob(scenery) {
    icons[0].setOpacity(bright);
    for (std::size_t index = 0; index < guides.size(); ++index) addPiece(index);
  }

  void arrive(Seconds delay) override {
    scenery.statue.wheelPage.run(showAfter(delay));
    tray.comeIn(delay, icons);
    // The hint leads the first piece to its dashed place, which shows with it.
    scenery.statue.places[0].run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, Step::FirstPieceWaiting, {150, 105}, {381.6, 556.2});
  }

 private:
  void addPiece(std::size_t index) {
    Sprite& guide = guides[index];
    Sprite& place = scenery.statue.places[index];
    const Vec2 home = pieceHomes.at(iconOf(index));
    // Takes picture and rotation from the guide, so that the carried piece lies exactly over it
    // once fit() has scaled it to 1.
    Sprite& held = room.sprite(guide.picture(), home,
                               {.scale = inHand(guide), .z = toolZ, .rotation = guide.rotation(), .hidden = true});
    // The tool's own hit box starts 4000 to the right of the guide, well away from the target box
    // that is made at the guide's position below, so the two do not meet before the piece is
    // carried.
    Tool& piece = pieces.emplace_back(room, Tool::Setup{.waiting = pieceWaiting(index),
                                                        .held = held,
                                                        .icon = &icons[iconOf(index)],
                                                        .home = home,
                                                        .hitBox = {&room.hitBox(guide.position() + Vec2{4000, 0})}});
    // The references stay good after this method returns, because they point into the scenery and
    // not to locals.
    piece.onPickUp([&guide, &place] { Nodes{guide, place}.show(); });
    // The hinted piece's place stays, for its hint comes back.
    piece.onLetGo([&guide, &place, hinted = index == 0] {
      guide.hide();
      if (!hinted) place.hide();
    });
    piece.onReach(room.hitBox(guide.position()), [this, index] { fit(index); });
  }

  void fit(std::size_t index) {
    const bool last = index + 1 == pieces.size();
    retire(pieces[index].tip());
    // The carried piece grows to full size during its hop and hides on landing. At that same
    // second the guide turns fully opaque and the dashed place goes, so from then on the guide is
    // the piece that is seen.
    pieces[index].held().run(together(hopTo(guides[index].position(), 1s), scaleTo(1s, 1)), hide());
    guides[index].run(wait(1s), fadeTo(0.01s, bright));
    scenery.statue.places[index].run(hideAfter(1s));
    room.schedule(Touchwood_Sound, 1s);
    // An icon is dimmed only when it has nothing more to give: after pieces 0, 1 and 2 at once,
    // but the fourth only after piece 10, since pieces 3 to 10 all come from it. The last piece
    // needs its own test, because iconOf() gives 3 for 11 as well.
    if (last || iconOf(index) != iconOf(index + 1)) icons[iconOf(index)].run(showAfter(1s), fadeTo(0.01s, dim));
    room.schedule(room.Etc_Method, 1s);
    if (last) return finish();
    icons[iconOf(index + 1)].run(showAfter(1s), fadeTo(0.01s, bright));
    // A little later than the landing at 1s, so that the next piece is not awaited while this one
    // is still in the air.
    room.stepAfter(1.1s, pieceWaiting(index + 1));
  }

  void finish() {
    const Fittings& fittings = scenery.fittings;
    tray.goOut(1s, icons);
    // Put into the room while the wheel's page still covers it, so that they are already there
    // when the page closes at 2s.
    Nodes{fittings.statue, fittings.mount}.show();
    fittings.stands[1].hide();
    scenery.statue.wheelPage.closeAfter(2s);
    for (const Tool& piece : pieces) piece.held().run(wait(2s), shrinkAway());
    room.schedule(StatueBg_Particle, 2.5s, fittings.statue);
    handOver(3s);
  }

  const Sprites& guides = scenery.statue.guides;
  Tray tray{room.sprite("statue_penalpck.png", {397.2, -392.7}, onTray), toTheTop};
  // They start about 500 below pieceHomes, the first at -398.1 against 100.1, and rise with the
  // tray. All are dim at first; the constructor brightens the one whose turn it is.
  Sprites icons =
      room.family("steering_thumb_0%dpck.png", {{195.6, -398.1}, {322.8, -399}, {458.4, -396.3}, {594, -395.4}},
                  {.z = toolZ, .opacity = dim});
  // A deque leaves its elements where they are when one is added at the end, so references to
  // earlier tools hold while the constructor fills it. A vector might move them.
  std::deque<Tool> pieces;
};

// A tap on the mount brings the valve, and dragging turns it while the water rises. Rotation and
// water level are both kept when the child lets go, so she goes on from where she stopped.
class Valve : public BathJob {
 public:
  explicit Valve(Scenery& scenery) : BathJob(scenery) {
    room.onTap(Step::MountWaiting, fittings.mount, [this] { bringValve(); });
    room.onTap(Step::ValveWaiting, valve, [this] { grab(); });
    // Drags and releases are heard for the whole room, so both handlers first ask whether the
    // valve is in hand.
    room.onDrag([this](const Touch&) {
      if (carrier.isInHand()) turn();
    });
    room.onRelease([this] {
      if (carrier.isInHand()) letGo();
    });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::MountWaiting, {674.4, 519.2}); }

 private:
  void bringValve() {
    play(clickSound);
    play(arrivalSound);
    valve.run(backOut(scaleTo(1s, 1)));
    room.schedule(room.Etc_Method, 1s);
    // The hint starts on the knob of the wheel's left spoke.
    room.awaitDrag(1s, Step::ValveWaiting, {55.3, 164.8}, {231.6, 194.7});
  }

  void grab() {
    carrier.pickUp();
    // Started and paused at once, so that holding the valve is silent until turn() resumes the
    // sound.
    gurgling.start("water_fill.mp3");
    gurgling.pause();
  }

  /// Any move counts, whichever way it goes.
  void turn() {
    // One degree for each move, so it takes 180 moves to reach the half turn. Each raises the
    // water by 100 / 180, about 0.56 percent: after 90 moves the tub is half full.
    valve.setRotation(valve.rotation() + 1);
    fittings.risingWater.raise(100.0 / halfTurn);
    gurgling.resume();
    fittings.waterfall.show();
    if (valve.rotation() >= halfTurn) finish();
  }

  void stopWater() {
    gurgling.stop();
    fittings.waterfall.hide();
  }

  void letGo() {
    // Back to the waiting step, so that the next tap on the valve reaches grab() again.
    room.setStep(Step::ValveWaiting);
    stopWater();
    carrier.letGoInPlace();
  }

  void finish() {
    room.setStep(Step::TubFull);
    // With the valve out of the hand, further moves of the same finger no longer reach turn().
    carrier.putDown();
    stopWater();
    // Makes up for what rounding may have left after 180 small additions, before the clear water
    // takes the place of the rising one.
    fittings.risingWater.setPercent(100);
    fittings.risingWater.hide();
    fittings.clearWater.show();
    valve.setRotation(halfTurn - 1);
    valve.run(backIn(scaleTo(1s, 0)), moveTo(0.01s, parkingPlace));
    room.schedule(room.Etc_Method, 3s);
    handOver(3.5s);
  }

  const Fittings& fittings = scenery.fittings;
  LoopSound gurgling;
  // Has no size until bringValve() lets it grow. The carrier below reads its position, so it has
  // to be declared first.
  Sprite& valve = room.sprite("steering_youse_bgpck.png", {166.8, 161.4}, {.scale = 0, .z = toolZ});
  Carrier carrier{room, {{.held = valve, .home = valve.position()}}, OnRelease::HintAgain};
};

}  // namespace

std::unique_ptr<Job> makeWheel(Scenery& scenery) { return std::make_unique<Wheel>(scenery); }
std::unique_ptr<Job> makeValve(Scenery& scenery) { return std::make_unique<Valve>(scenery); }

}  // namespace rooms::bathroom
