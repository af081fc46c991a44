// Three taps open a box, a piano jumps out, and its body, lid and legs are fitted onto its silhouette.

#include <array>

#include "rooms/framework/tray_room/tray_carrier.h"
#include "rooms/piano/jobs.h"

namespace rooms::piano {
namespace {

// One part and its turn: `step` offers it and `next` follows once it fits. The hint runs from
// hintStart to target, which is also where the hit box goes. The part is accepted there and then
// put exactly at `place`.
struct Fitting {
  Step step;
  Step next;
  Vec2 hintStart;
  Vec2 target;
  Vec2 place;
};

// The rows match `parts` by index: body, lid, legs. Each `next` is the step of the following row,
// and the last leads on to the keyboard.
constexpr std::array<Fitting, 3> fittings{{
    {Step::Body, Step::Lid, {360, 124.4}, {429.6, 318.2}, {432, 286.6}},
    {Step::Lid, Step::Legs, {354, 159.5}, {387.6, 479.5}, lidPlace},
    {Step::Legs, Step::Keyboard, {331.2, 68.5}, {381.6, 157.7}, {397.2, 146.9}},
}};

class Assembly : public PianoJob {
 public:
  explicit Assembly(Scenery& scenery) : PianoJob(scenery) {
    room.onSetUp(Step::Box, [this] { kit.box.run(slide(rightward), call([this] { offerBox(); })); });
    for (std::size_t index = 0; index < fittings.size(); ++index) {
      room.onSetUp(fittings.at(index).step, [this, index] { offerPart(index); });
    }
    room.onPress([this](Vec2 point) {
      if (boxWaits && kit.box.contains(point)) tapOnBox();
      if (offered && isOnPart(point)) pickUp();
    });
    room.onDrag([this](Vec2 finger) {
      if (!carrier.isInHand()) return;
      carrier.follow(finger);
      // fit() puts the part down, so the remaining drags and the release of the same gesture find
      // nothing in hand and return early.
      if (part().meets(room.hitBox())) fit();
    });
    room.onRelease([this] {
      if (!carrier.isInHand()) return;
      // Offered again at once, so the part can be touched while it is still on its way back.
      offered = true;
      carrier.letGo(moveTo(0.5s, room.hintStart()));
    });
  }

 private:
  void offerBox() {
    inviteTap({340.8, 516.5});
    boxWaits = true;
  }

  void tapOnBox() {
    boxWaits = false;
    play(touchSound);
    tapHand.hide();
    // boxWaits stays false until the squash and the wait are over, so a tap in between doesn't
    // count. The first two taps make boxTaps 1 and 2 and offer the box again; the third makes it 3
    // and opens it.
    kit.box.run(squash(), wait(0.3s), call([this] { ++boxTaps < 3 ? offerBox() : openBox(); }));
  }

  void openBox() {
    constexpr Vec2 landing{330, 119};
    kit.box.setPicture("QZ_PBox_Open.png");
    room.ParticleCallTools(TrayRoom::Sparkle::Finish, kit.box.position());
    kit.boxedPiano.run(scaleTo(0.4s, 1), wait(0.2s), jumpTo(0.4s, landing, 70), room.praising(landing), call([this] {
                         kit.box.hide();
                         // Step::Body is set up at the end of this chain, 0.7 s after the box is
                         // hidden, so the body isn't offered before the shadow has faded in.
                         kit.shadow.run(wait(0.3s), fadeTo(0.4s, 255), room.setUp(Step::Body));
                       }));
  }

  Sprite& part() const { return parts[current]; }
  // Compares addresses, which works because `parts` refers to the kit's own sprites and holds no
  // copies.
  bool isAt(const Sprite& which) const { return &part() == &which; }
  /// The body is taken from the whole piano, which falls apart at that touch.
  bool isOnPart(Vec2 point) const {
    return part().contains(point) || (isAt(kit.body) && kit.boxedPiano.contains(point));
  }

  void offerPart(std::size_t index) {
    current = index;
    offered = true;
    room.aimHint(fittings.at(current).hintStart, fittings.at(current).target);
    room.hitBox().setPosition(room.hintEnd());
    room.handAction();
    if (!isAt(kit.body)) return;
    // Reached only at the body's turn, and done then for all three parts at once. pickUp() shows
    // them together when the whole piano disappears.
    for (Node& each : parts) each.setPosition(partsRest);
  }

  void pickUp() {
    offered = false;
    carrier.pickUp(part(), current);
    if (isAt(kit.body)) {
      kit.boxedPiano.hide();
      parts.show();
    }
    // Raises the lid above the body for the carrying. settle() later replaces this sprite with
    // fittedLid.
    if (isAt(kit.lid)) kit.lid.setZ(2);
  }

  void fit() {
    const Fitting& fitting = fittings.at(current);
    carrier.putDown();
    markDone(part());
    play("put_on_tray_glass.mp3");
    part().setPosition(fitting.place);
    // settle() runs after 0.3 s and 0.5 s, at 0.8 s, and asks which part is current. The next
    // offerPart() changes that, so the 1.2 s wait below has to stay longer than these two moves.
    part().run(scaleTo(0.3s, 1), jumpTo(0.5s, fitting.place, 20), call([this] { settle(); }),
               room.praising(fitting.place));
    room.run(wait(1.2s), room.setUp(fitting.next));
  }

  /// The lid is carried over the body, but stands behind it.
  void settle() const {
    if (isAt(kit.lid)) {
      kit.lid.hide();
      kit.fittedLid.setScale(1);
    }
    if (isAt(kit.legs)) kit.shadow.hide();
  }

  const PianoKit& kit = scenery.kit;
  Sprites parts{kit.body, kit.lid, kit.legs};
  bool boxWaits = false;
  int boxTaps = 0;
  std::size_t current = 0;
  TrayCarrier carrier{room, aboveFinger};
  /// While it is not, a touch on the part does nothing.
  bool offered = false;
};

}  // namespace

std::unique_ptr<TrayJob> makeAssembly(Scenery& scenery) { return std::make_unique<Assembly>(scenery); }

}  // namespace rooms::piano
