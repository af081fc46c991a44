// Four pieces of capsicum are carried to the beak, in any order. The step stays the same while one is in hand.

#include <algorithm>
#include <utility>

#include "rooms/framework/carrier.h"
#include "rooms/parrot/jobs.h"

namespace rooms::parrot {
namespace {

constexpr Vec2 inBeak{316.8, 646.31};
constexpr Burst Dustbin_Particle = celebration(inBeak, 0.25);
// The hint ends with the piece touching the beak's ring from below, under the bird's eye.
constexpr Vec2 hintTo{316.8, 565};
constexpr int inHandZ = 15;

class Feeding : public ParrotJob {
 public:
  explicit Feeding(Scenery& scenery) : ParrotJob(scenery) {
    room.onPress([this](Vec2 point) {
      if (!room.isAt(Step::FoodWaiting)) return;
      for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        if (!eaten[piece] && pieces[piece].contains(point)) return pickUp(piece);
      }
    });
    room.onDrag([this](const Touch& touch) {
      if (!carrier.isInHand()) return;
      carrier.follow(touch.point);
      if (pieces[carrier.inHand()].meets(beakRing)) eat(carrier.inHand());
    });
    room.onRelease([this] {
      if (carrier.isInHand()) carrier.letGo();
    });
  }

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, pieces);
    beakRing.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, Step::FoodWaiting, nextPiece(), hintTo);
  }

 private:
  /// Where the first piece still on the tray lies: the hint starts on it.
  Vec2 nextPiece() const {
    const auto left = std::ranges::find(eaten, false);
    return homesOnTray()[static_cast<std::size_t>(left == eaten.end() ? 0 : left - eaten.begin())];
  }

  /// Where the pieces lie once the tray is in.
  Places homesOnTray() const {
    Places homes;
    for (const Vec2 at : onTheTray) homes.push_back(at + scenery.tray.inward);
    return homes;
  }

  void pickUp(std::size_t piece) {
    for (std::size_t other = 0; other < pieces.size(); ++other) pieces[other].setZ(other == piece ? inHandZ : toolZ);
    carrier.pickUp(piece);
  }

  void eat(std::size_t piece) {
    eaten[piece] = true;
    room.setStep(Step::Eating);
    carrier.putDown();
    play(onTargetSound);
    room.playAfter(0.5s, "eatk.mp3");
    beakRing.run(hideFor(4.4s));
    pieces[piece].run(hopTo(inBeak), scaleTo(4s, 0), moveTo(0.01s, parkingPlace));
    room.schedule(Dustbin_Particle, 1s);
    room.awaitDrag(4.4s, Step::FoodWaiting, nextPiece(), hintTo);
    if (std::ranges::all_of(eaten, std::identity{})) finish();
  }

  void finish() {
    room.setStep(Step::Fed);
    beakRing.run(hideAfter(4.45s), moveTo(0.01s, parkingPlace));
    scenery.tray.goOut(4.4s);
    cueLoudToolChange(room);
    room.stepAfter(4.6s, Step::Fed);
    handOver(5.4s);
  }

  Sprite& beakRing = room.ring({316.8, 645.41});
  const Places onTheTray{{-288.8, 198.31}, {-225.2, 158.65}, {-292.4, 84.73}, {-365.6, 136.11}};
  Sprites pieces{room.sprite("capcicumpck.png", onTheTray[0], onTray),
                 room.sprite("capcicumpck.png", onTheTray[1], onTray),
                 room.sprite("capcicumpck.png", onTheTray[2], onTray),
                 room.sprite("capcicumpck.png", onTheTray[3], onTrayFlipped)};
  std::array<bool, 4> eaten{};
  Carrier carrier{room, pieces, homesOnTray(), {}, OnRelease::HintAgain};
};

}  // namespace

std::unique_ptr<Job> makeFeeding(Scenery& scenery) { return std::make_unique<Feeding>(scenery); }

}  // namespace rooms::parrot
