// The bird is given a dress and then a crown. A button dragged onto it brings a rack of five to try on.

#include "rooms/framework/picture_choice.h"
#include "rooms/parrot/jobs.h"

namespace rooms::parrot {
namespace {

// The bursts live at namespace scope because each constexpr Finery holds the address of one, which
// must be a constant.
constexpr Burst Cloth_Particle = celebration({0, 0});
constexpr Burst Crown_Particle = celebration({0, 0});

// All that differs between the two fittings as data. The steps are passed in the order
// buttonWaiting, choosing, chosen.
struct Finery {
  Step buttonWaiting;
  Step choosing;
  Step chosen;
  const char* buttonPicture;
  Vec2 buttonParkedAt;
  Vec2 hintFrom;
  Vec2 hintTo;
  Vec2 zone;
  Vec2 buttonLandsAt;
  // A pattern whose %d takes the number of the choice: for the crown, 2 gives crown_use_02pck.png,
  // which is also the picture on its button.
  const char* wornPictures;
  const Burst* burst;
};

constexpr Finery dress{.buttonWaiting = Step::DressButtonWaiting,
                       .choosing = Step::DressWaiting,
                       .chosen = Step::Dressed,
                       .buttonPicture = "panel_dress_buttonpck.png",
                       .buttonParkedAt = offTray,
                       .hintFrom = {125.9, 83.5},
                       .hintTo = {293.7, 419.9},
                       .zone = {333.6, 470.54},
                       .buttonLandsAt = {333.6, 458.8},
                       .wornPictures = "Bird_use_dress_0%dpck.png",
                       .burst = &Cloth_Particle};

constexpr Finery crown{.buttonWaiting = Step::CrownButtonWaiting,
                       .choosing = Step::CrownWaiting,
                       .chosen = Step::Crowned,
                       .buttonPicture = "crown_use_02pck.png",
                       .buttonParkedAt = {-312.8, 225.3},
                       .hintFrom = {182.4, 135},
                       // Where the crown then settles on the head: held lower, it would cover the eyes and beak.
                       .hintTo = {322.8, 868.5},
                       .zone = {318, 795.04},
                       .buttonLandsAt = {322.8, 868.5},
                       .wornPictures = "crown_use_0%dpck.png",
                       .burst = &Crown_Particle};

// Runs one fitting from end to end: the button is dragged to the zone, bringRack swaps the tray
// for the rack, each choice tried on sparkles, and the done button calls sendRackAway. Derived
// classes supply finish, which decides what follows.
class Fitting : public ParrotJob {
 public:
  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {button.held()});
    room.awaitDrag(delay + 1s, finery.buttonWaiting, finery.hintFrom, finery.hintTo);
  }

 protected:
  Fitting(Scenery& scenery, const Finery& finery, const Rack& rack, Sprite& worn)
      : ParrotJob(scenery), finery(finery), rack(rack), worn(worn) {
    // The call is made through a lambda that runs after construction, so it reaches Dress's
    // override; a direct call from this constructor would run Fitting's own version.
    button.onReach(zone, [this] { bringRack(); });
    offerChoice(room, {.waiting = finery.choosing,
                       .chosen = finery.chosen,
                       .thumbs = rack.choices,
                       .pictures = finery.wornPictures,
                       .showing = {worn},
                       .doneButton = rack.doneButton,
                       .doneButtonAt = {687.2, 125.3},
                       .tried = [this] { sparkle(); },
                       .done = [this] { sendRackAway(); }});
  }

  // The button hops to the bird in the first second and the rack slides in during the next, so
  // taps are awaited from 2 s, when the rack has come to rest.
  virtual void bringRack() {
    retire(zone);
    button.held().run(hopTo(finery.buttonLandsAt, 1s), hide());
    moveRack(sequence(wait(1s), moveBy(1s, toTheLeft)));
    scenery.tray.goOut(1s);
    room.awaitTap(2s, finery.choosing, {696, 745.5});
  }

  /// The child has settled on what is worn.
  virtual void finish() = 0;

 private:
  void sparkle() { room.schedule(*finery.burst, 0.1s, worn); }

  void sendRackAway() {
    finish();
    moveRack(moveBy(1s, toTheRight));
    room.schedule(ToolBack_Sound, 0.01s);
  }

  // The motion is relative, so one action serves the panel and the choices alike and keeps their
  // spacing.
  void moveRack(const Action& motion) const {
    rack.panel.run(motion);
    rack.choices.run(motion);
  }

  // Must be declared before zone and button, whose initialisers read it.
  const Finery& finery;
  const Rack& rack;
  Sprite& worn;
  Sprite& zone = room.hitBox(finery.zone, 1, hitBoxZ);
  Tool button{room,
              {.waiting = finery.buttonWaiting,
               .held = room.sprite(finery.buttonPicture, finery.buttonParkedAt, onTray),
               .home = finery.buttonParkedAt + scenery.tray.inward,
               .onRelease = OnRelease::HintAgain}};
};

class Dress : public Fitting {
 public:
  explicit Dress(Scenery& scenery) : Fitting(scenery, dress, scenery.stand.dresses, scenery.stand.dress) {}

 private:
  // The sound falls at 1 s, when the rack begins to move after its wait.
  void bringRack() override {
    Fitting::bringRack();
    room.schedule(ToolCome_Sound, 1s);
  }

  // The second sound and the handover to the next job both come at 1 s, as the rack finishes
  // leaving.
  void finish() override {
    room.schedule(ToolCome_Sound, 1s);
    handOver(1s);
  }
};

class Crown : public Fitting {
 public:
  explicit Crown(Scenery& scenery) : Fitting(scenery, crown, scenery.stand.crowns, scenery.stand.crown) {}

 private:
  // There is no handover here: the crown ends the room instead, and the step becomes Done 1.1 s
  // after that ending is due to begin.
  void finish() override {
    room.endAfter(1s);
    room.stepAfter(2.1s, Step::Done);
  }
};

}  // namespace

std::unique_ptr<Job> makeDress(Scenery& scenery) { return std::make_unique<Dress>(scenery); }
std::unique_ptr<Job> makeCrown(Scenery& scenery) { return std::make_unique<Crown>(scenery); }

}  // namespace rooms::parrot
