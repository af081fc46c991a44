// Five gowns ride past on a conveyor, which stands still while one is carried to its place in the wardrobe.

#include <algorithm>
#include <array>

#include "rooms/bedroom/jobs.h"
#include "rooms/framework/carrier.h"

namespace rooms::bedroom {
namespace {

constexpr std::size_t dressCount = 5;
constexpr float beltEnd = -200;
constexpr Seconds ride = 6s;
constexpr Vec2 hintFrom{675.6, 74.8};
constexpr Vec2 hintTo{265.2, 605.7};
/// How long the first gown takes from the belt's start to the hint's start.
constexpr Seconds firstGownAtHint = ride * ((beltStart.x - hintFrom.x) / (beltStart.x - beltEnd));
constexpr Burst hungUp = celebration({0, 0}, 0.5);
/// One timer for each dress.
constexpr std::array<Burst, dressCount> Dress_Particle{hungUp, hungUp, hungUp, hungUp, hungUp};

class Conveyor : public BedroomJob {
 public:
  explicit Conveyor(Scenery& scenery) : BedroomJob(scenery) {
    room.onPress([this](Vec2 point) {
      if (!room.isAt(Step::ConveyorRunning) || carrier.isInHand()) return;
      for (std::size_t dress = 0; dress < dressCount; ++dress) {
        if (!hung[dress] && dresses[dress].contains(point)) return pickUp(dress);
      }
    });
    room.onDrag([this](const Touch& touch) {
      if (carrier.isInHand()) carry(carrier.inHand(), touch.point);
    });
    room.onProgress([this] {
      if (room.isAt(Step::ConveyorRunning) && std::ranges::all_of(hung, std::identity{})) finish();
    });
    room.onRelease([this] {
      if (carrier.isInHand()) putBack(carrier.inHand());
    });
  }

  void arrive(Seconds delay) override {
    panel.run(wait(delay), slideIn(toTheTop));
    room.schedule(Wardrobe_Start, delay + 1s);
    room.stepAfter(delay + 1.1s, Step::ConveyorRunning);
    // The hint waits for the first gown to ride under its start, so that it takes up a gown and not the bare belt, and
    // does not come at all to a child who has taken one first.
    // The hint leads the first gown to its outline in the wardrobe, which shows with it.
    room.after(delay + 1s + firstGownAtHint, [this] {
      if (!carrier.isInHand() && std::ranges::none_of(hung, std::identity{})) {
        room.hint().dragAfter(0s, hintFrom, hintTo);
        wardrobe.silhouettes[0].show();
      }
    });
  }

 private:
  void start() {
    const Action cycle =
        forever(moveTo(ride, {beltEnd, beltStart.y}), hide(), moveTo(0.01s, {1000, beltStart.y}), show());
    for (std::size_t dress = 0; dress < dressCount; ++dress) {
      Nodes{dresses[dress], shadows[dress]}.run(wait(1.2s * dress), cycle);
    }
  }

  /// A gown that is hopping into the wardrobe has left the conveyor, and does not stop with it.
  void halt() {
    for (std::size_t dress = 0; dress < dressCount; ++dress) {
      if (!hung[dress]) dresses[dress].pauseActions();
      shadows[dress].pauseActions();
    }
  }

  void moveOn() {
    for (const Sprites& riders : {dresses, shadows}) {
      for (Sprite& rider : riders) rider.resumeActions();
    }
  }

  /// What is left of an earlier release would start the conveyor under the finger, and add to the next return: the
  /// carrier cancels it.
  void pickUp(std::size_t dress) {
    for (std::size_t other = 0; other < dressCount; ++other) wardrobe.silhouettes[other].setVisible(other == dress);
    halt();
    carrier.pickUp(dress);
  }

  void carry(std::size_t dress, Vec2 finger) {
    carrier.follow(finger);
    if (dresses[dress].meets(targets[dress])) hang(dress);
  }

  void hang(std::size_t dress) {
    hung[dress] = true;
    carrier.arrive();
    park(targets[dress]);
    dresses[dress].stopActions();
    dresses[dress].run(hopTo(wardrobe.silhouettes[dress].position()), hide());
    wardrobe.dresses[dress].run(showAfter(0.5s));
    wardrobe.silhouettes[dress].run(hideAfter(0.5s));
    moveOn();
    room.schedule(Dress_Particle[dress], 0.5s, wardrobe.dresses[dress]);
  }

  /// The dress is still paused, so it glides back only as the conveyor moves on.
  void putBack(std::size_t dress) {
    carrier.moveHome(dress, shadows[dress].position() - Vec2{10, 0});
    carrier.letGo();
    wardrobe.silhouettes[dress].hide();
    carrier.whileReturning(room, sequence(wait(0.5s), call([this] { moveOn(); })));
  }

  void finish() {
    room.setStep(Step::DressesHung);
    room.after(0.5s, [this] {
      shadows.stopActions();
      shadows.hide();
    });
    panel.run(wait(0.5s), slideOut(toTheBottom));
    room.schedule(room.Etc_Method, 1s);
    room.after(2s, [this] { closeDoors(); });
    wardrobe.closeUp.closeAfter(3s);
    handOver(3.5s);
  }

  void closeDoors() {
    wardrobe.openDoors.hide();
    wardrobe.closedDoors.show();
    wardrobe.dresses.hide();
    play("door_close.mp3");
  }

  WardrobeCloseUp& wardrobe = scenery.wardrobe;
  std::array<bool, dressCount> hung{};
  Sprite& panel = room.sprite("penal_pck.png", {378, -398.1}, {.scale = {1.5, 1.25}, .z = panelZ});
  Sprites shadows = room.family("panel_dress_shadow_00%dpck.png", Places(dressCount, beltStart), onPanel);
  Sprites dresses = room.family("panel_dress_thumb_00%dpck.png", Places(dressCount, beltStart), onPanel);
  Sprites targets = room.hitBoxes(placesOf(wardrobe.dresses));
  Carrier carrier{room, dresses, Places(dressCount, beltStart)};
  const Callback Wardrobe_Start = [this] { start(); };
};

}  // namespace

std::unique_ptr<Job> makeConveyor(Scenery& scenery) { return std::make_unique<Conveyor>(scenery); }

}  // namespace rooms::bedroom
