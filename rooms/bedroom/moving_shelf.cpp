// Six silhouettes ride along a shelf. The clothes on the bed are lifted from the top down, and each goes to its own.

#include "rooms/bedroom/jobs.h"
#include "rooms/framework/carrier.h"

namespace rooms::bedroom {
namespace {

Action acrossTheScreen() { return moveTo(6s, {-200, beltStart.y}); }

Action backUnderIt() {
  return sequence(moveBy(0.01s, toTheBottom), moveBy(0.01s, {1500, 0}), moveTo(0.01s, {1000, beltStart.y}));
}

class MovingShelf : public BedroomJob {
 public:
  explicit MovingShelf(Scenery& scenery) : BedroomJob(scenery) {
    room.onPress([this](Vec2 point) {
      if (room.isAt(waiting) && bedZone.contains(point) && onBed().isVisible()) lift();
    });
    room.onDrag([this](const Touch& touch) {
      if (carrier.isInHand()) carry(touch.point);
    });
    room.onRelease([this] {
      if (carrier.isInHand()) putBack();
    });
  }

  void arrive(Seconds delay) override {
    shelf.panel.run(wait(delay), slideIn(toTheTop));
    room.schedule(ToolCome_Sound, delay);
    room.schedule(MovingPanel_Start, delay + 1s);
    // A child who copies the hint gets there as it shows again; this one is shown one round late, so that its
    // silhouette is there by then.
    room.hint().dragAfter(delay + 1s + Hint::dragRound, {661.2, 301.1}, {616.8, 83.8});
    room.stepAfter(delay + 1.1s, waiting);
  }

 private:
  Sprite& onBed() const { return scenery.bedDresses[dress]; }

  void startMoving() {
    for (std::size_t item = 0; item < slots.size(); ++item) {
      const Action turn = wait(1s * item);
      shelf.silhouettes[item].run(turn, forever(acrossTheScreen(), hide(), backUnderIt(), show()));
      Nodes{shelf.thumbs[item], slots[item]}.run(turn, forever(acrossTheScreen(), backUnderIt()));
    }
  }

  void lift() {
    room.setStep(waiting.next());
    carrier.pickUp(dress);
  }

  void carry(Vec2 finger) {
    carrier.follow(finger);
    heldBox.setPosition(finger);
    if (heldBox.meets(slots[dress])) shelve();
  }

  void putBack() {
    room.setStep(waiting);
    carrier.letGo();
  }

  void shelve() {
    const AnyStep shelved = waiting.next().next();
    room.setStep(shelved);
    carrier.arrive();
    slots[dress].setPosition(farAway);
    held[dress].run(hopTo(shelf.thumbs[dress].position() + shelfLead), hide());
    shelf.thumbs[dress].run(showAfter(0.5s));
    room.schedule(room.Etc_Method, 0.5s);
    if (dress == 0) return finish();

    --dress;
    waiting = shelved.next();
    room.stepAfter(1s, waiting);
  }

  void finish() {
    park(bedZone);
    room.after(1s, [this] {
      for (const Sprites& riders : {shelf.silhouettes, shelf.thumbs}) {
        riders.stopActions();
        riders.hide();
      }
    });
    shelf.panel.run(wait(1s), slideOut(toTheBottom));
    handOver(2s);
  }

  Shelf& shelf = scenery.shelf;
  /// The dress on top of the heap, and the step at which it can be lifted.
  std::size_t dress = 5;
  AnyStep waiting = Step::Dress6Waiting;
  Sprites held = room.family("panel_dress_thumb_%dpck.png", placesOf(scenery.bedDresses), notYetHeld);
  /// A lifted dress takes the place of its own on the bed, and flies back onto it when let go.
  Carrier carrier{room, held, placesOf(scenery.bedDresses), scenery.bedDresses};
  Sprite& bedZone = room.hitBox({653.5, 331.4}, 6);
  Sprite& heldBox = room.hitBox({3850, 98.3});
  Sprites slots = room.hitBoxes(Places(6, beltStart));
  const Callback MovingPanel_Start = [this] { startMoving(); };
};

}  // namespace

std::unique_ptr<Job> makeMovingShelf(Scenery& scenery) { return std::make_unique<MovingShelf>(scenery); }

}  // namespace rooms::bedroom
