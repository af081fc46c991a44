// The clock's close-up: its cobwebs and dust go, and its two hands are put back on.

#include "rooms/framework/tray_room/tray_carrier.h"
#include "rooms/hall/jobs.h"
#include "rooms/hall/rub_tools.h"

namespace rooms::hall {
namespace {

/// Both hands lie pointing right, and the long one is turned upright in the finger.
struct Turn {
  // In degrees, while the hand is carried.
  float held;
  // On the clock. Neither value is 0, which pickUpAt() demands of a hand, so a placed hand can't
  // be taken off again.
  float placed;
};

constexpr std::array<Turn, 2> turns{{{0, 1}, {-90, -85}}};

// Cobwebs, dust and hands follow one another: the web remover ends in Step::ClockDust and the
// brush in Step::ClockHands. The second hand placed leads to the tear-down and then to
// Step::Decoration.
class Clock : public HallJob {
 public:
  explicit Clock(Scenery& scenery) : HallJob(scenery) {
    openOnTap(scenery.furniture.clock, clock.closeUp, Step::ClockCobwebs);
    room.onSetUp(Step::ClockCobwebs, [this] {
      room.aimHint({565.2, 142.4}, webRemover.heldOver(clock.cobwebs[2].position()));
      room.hitBox().setScale(1);
      webRemover.comeIn();
    });
    room.onSetUp(Step::ClockDust, [this] {
      room.aimHint({594, 155}, {333.6, 497.6});
      room.hitBox().setPosition(hitBoxRest);
      brush.comeIn([this] { room.pointAt(room.hintEnd()); });
    });
    room.onSetUp(Step::ClockHands, [this] { bringHands(); });
    // Registered from the start, yet it finds no hand to take while handsIn is 0.
    room.onPress([this](Vec2 point) { pickUpAt(point); });
    room.onDrag([this](Vec2 finger) {
      if (carrier.isInHand() && !settling) carry(carrier.inHand(), finger);
    });
    room.onRelease([this] {
      if (carrier.isInHand()) letGo(carrier.inHand());
    });
    room.onTearDown(TearDown::Clock, [this] { clearAway(); });
  }

 private:
  void bringHands() {
    room.aimHint(handRests[0], clock.handPlaces[0].position());
    // ClockCloseUp makes the tray and the hands at their places plus `sunk`, which sliding by
    // -sunk undoes.
    clock.tray.run(slideIn(-sunk), sound(slideSound));
    clock.hands[0].run(wait(0.5s), slideIn(-sunk), sound(slideSound), call([this] { ++handsIn; }));
    // The second hand starts 1 s after the first, so the count also tells which hands are in: at
    // 1, only hand 0 can be taken.
    clock.hands[1].run(wait(1.5s), slideIn(-sunk), call([this] {
                         ++handsIn;
                         showTheWay();
                       }));
  }

  /// The short hand has been in for a second, and may be on the clock already.
  void showTheWay() {
    const bool untouched = is(clock.hands[0], State::Free);
    // This deals with both arrows, so the first one's visibility is set after it. The hint follows
    // the first hand's way and is left out once that hand has been touched.
    room.pointAt(clock.handPlaces, 50);
    room.arrows()[0].setVisible(untouched);
    room.handRun();
    if (untouched) room.handAction();
  }

  void pickUpAt(Vec2 point) {
    // Counting down prefers the second hand where both lie under the finger. With handsIn at 0 the
    // body never runs.
    for (std::size_t index = handsIn; index-- > 0;) {
      Sprite& hand = clock.hands[index];
      if (!taps(point, hand) || hand.rotation() != 0) continue;
      room.arrows()[index].hide();
      set(clock.handPlaces[index], State::Faint);
      set(hand, State::Held);
      carrier.pickUp(hand, index);
      hand.setRotation(turns.at(index).held);
      return;
    }
  }

  void carry(std::size_t index, Vec2 finger) {
    room.dismissHint();
    carrier.follow(finger);
    if (clock.hands[index].meets(clock.handPlaces[index])) place(index);
  }

  void place(std::size_t index) {
    Sprite& hand = clock.hands[index];
    const Vec2 spot = clock.handPlaces[index].position();
    carrier.putDown();
    settling = true;
    room.arrows()[index].hide();
    set(hand, State::Finished);
    hand.setRotation(turns.at(index).placed);
    hand.setPosition(spot);
    hand.run(jumpTo(0.5s, spot, 20), hide());
    room.run(wait(0.7s), room.praising(spot), wait(0.5s), call([this] { settling = false; }));
    // The first hand makes `placed` 1, less than the two hands there are, and returns; the second
    // goes on to end the close-up.
    if (++placed < clock.hands.size()) return;
    room.run(wait(1s), room.celebrating(lowerRight), wait(0.7s), room.tearDown(TearDown::Clock), wait(3s),
             room.setUp(Step::Decoration));
  }

  void letGo(std::size_t index) {
    Sprite& hand = clock.hands[index];
    set(hand, State::Free);
    set(clock.handPlaces[index], State::Unseen);
    // The arrow and the rotation come back only when the hand is home. Until then the long hand is
    // still at -90 and pickUpAt() passes it by.
    carrier.letGo(moveTo(0.3s, handRests.at(index)), [this, &hand, index] {
      room.arrows()[index].show();
      hand.setRotation(0);
    });
  }

  void clearAway() {
    // The clock in the hall changes while the close-up is still open, 2.2 s before that starts to
    // close.
    scenery.furniture.clock.setPicture("QZ_H_Dust_Final.png");
    clock.tray.run(wait(0.5s), slide(sunk), sound(slideSound));
    clock.closeUp.run(wait(2.2s), clock.closeUp.closing(), wait(0.5s), room.praising({0, 0}));
  }

  const ClockCloseUp& clock = scenery.clock;
  WebRemover webRemover{room, clock.webRemover, {clock.cobwebs, 0.27}, TearDown::ClockWebRemover, Step::ClockDust};
  BrushTool brush{room,
                  clock.brush,
                  {.pieces = {clock.dust}, .share = 0.4, .fade = 1},
                  TearDown::ClockBrush,
                  room.setUp(Step::ClockHands)};
  std::size_t handsIn = 0;  ///< that have finished sliding in
  TrayCarrier carrier{room};
  std::size_t placed = 0;
  bool settling = false;  ///< while one hand settles on the clock, the other does not follow the finger
};

}  // namespace

std::unique_ptr<TrayJob> makeClock(Scenery& scenery) { return std::make_unique<Clock>(scenery); }

}  // namespace rooms::hall
