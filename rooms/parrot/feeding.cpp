// Four pieces of capsicum are carried to the beak, in any order. The step stays the same while one is in hand.

#include <algorithm>
#include <utility>

#include "rooms/parrot/jobs.h"

namespace rooms::parrot {
namespace {

constexpr Vec2 inBeak{316.8, 646.31};
constexpr Burst Dustbin_Particle = celebration(inBeak, 0.25);
constexpr Vec2 hintFrom{158.4, 105.5};
constexpr Vec2 hintTo{296.4, 613};
constexpr int inHandZ = 15;

class Feeding : public ParrotJob {
 public:
  explicit Feeding(Scenery& scenery) : ParrotJob(scenery) {
    room.onPress([this](Vec2 point) {
      if (!room.isAt(Step::FoodWaiting)) return;
      for (Piece& piece : pieces) {
        if (!piece.eaten && piece.sprite.contains(point)) return pickUp(piece);
      }
    });
    room.onDrag([this](const Touch& touch) {
      if (inHand == nullptr) return;
      inHand->sprite.setPosition(touch.point);
      if (inHand->sprite.meets(beakRing)) eat(*std::exchange(inHand, nullptr));
    });
    room.onRelease([this] {
      if (inHand != nullptr) putBack(*std::exchange(inHand, nullptr));
    });
  }

  void arrive(Seconds delay) override {
    Nodes load;
    for (const Piece& piece : pieces) load.add(piece.sprite);
    scenery.tray.comeIn(delay, load);
    beakRing.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, Step::FoodWaiting, hintFrom, hintTo);
  }

 private:
  struct Piece {
    Sprite& sprite;
    Vec2 home;
    bool eaten = false;
  };

  Piece addPiece(Vec2 at, const Look& look = onTray) {
    return {room.sprite("capcicumpck.png", at, look), at + scenery.tray.inward};
  }

  void pickUp(Piece& piece) {
    inHand = &piece;
    piece.sprite.stopActions();
    for (const Piece& other : pieces) other.sprite.setZ(&other == &piece ? inHandZ : toolZ);
    room.unschedule(room.hint().dragAgain);
    room.hint().dismiss();
    play(clickSound);
  }

  void putBack(const Piece& piece) {
    play(putBackSound);
    piece.sprite.run(flyTo(0.5s, piece.home));
    room.schedule(room.hint().dragAgain, 0.5s);
  }

  void eat(Piece& piece) {
    piece.eaten = true;
    room.setStep(Step::Eating);
    play(onTargetSound);
    room.playAfter(0.5s, "eatk.mp3");
    beakRing.run(hideFor(4.4s));
    piece.sprite.run(hopTo(inBeak), scaleTo(4s, 0), moveTo(0.01s, parkingPlace));
    room.schedule(Dustbin_Particle, 1s);
    room.awaitDrag(4.4s, Step::FoodWaiting, hintFrom, hintTo);
    if (std::ranges::all_of(pieces, &Piece::eaten)) finish();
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
  std::array<Piece, 4> pieces{addPiece({-288.8, 198.31}), addPiece({-225.2, 158.65}), addPiece({-292.4, 84.73}),
                              addPiece({-365.6, 136.11}, onTrayFlipped)};
  Piece* inHand = nullptr;
};

}  // namespace

std::unique_ptr<Job> makeFeeding(Scenery& scenery) { return std::make_unique<Feeding>(scenery); }

}  // namespace rooms::parrot
