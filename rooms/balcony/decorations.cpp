// The child tries out garlands for the arch and, last of all, carpets for the floor, and keeps one of each.

#include "rooms/balcony/card_row.h"
#include "rooms/balcony/jobs.h"
#include "rooms/framework/picture_choice.h"

namespace rooms::balcony {
namespace {

constexpr Burst Vel_Particle = celebration({393.6, 886.1});
/// It stays under the cards.
constexpr Burst Matress_Particle{
    .file = "Gen_Par.plist", .at = {394.8, 191.1}, .z = 8, .sound = sparkleSound, .praiseAfter = 0.25s};
constexpr Vec2 doneButtonAt{674.4, 237.1};

/// Five samples on cards. Its steps are waiting, trying one out, and chosen.
class Decoration : public BalconyJob {
 public:
  // Kept by value, but the decoration and the burst are references and must outlive the job. The
  // bursts used here are constants of this file.
  struct Setup {
    AnyStep waiting;
    Sprite& decoration;
    const char* pictures;
    const char* samples;
    float sampleShift;
    const Burst& burst;
    // Counted from the start of the row's rise. The fifth card sets off 0.4s after the first, so
    // 1.4s leaves it another second to arrive.
    Seconds readyAfter;
  };

  void arrive(Seconds delay) override {
    row.rise(delay);
    room.schedule(ToolBack_Sound2, row.whooshes(delay));
    room.stepAfter(delay + setup.readyAfter, setup.waiting);
  }

 protected:
  // The chosen step is found by going two steps on from the waiting one, so waiting, trying and
  // chosen must stay next to each other in that order.
  Decoration(Scenery& scenery, const Setup& given) : BalconyJob(scenery), setup(given) {
    offerChoice(room, {.waiting = setup.waiting,
                       .chosen = setup.waiting.next().next(),
                       .thumbs = row.pictures,
                       .pictures = setup.pictures,
                       .showing = {setup.decoration},
                       .doneButton = room.sprite("done_button.png", doneButtonAt + toTheRight, onTray),
                       .doneButtonAt = doneButtonAt,
                       .tried = [this] { room.schedule(setup.burst, 0.1s); },
                       .done = [this] { finish(); }});
  }

  // What follows the choice. It must not be reached from the constructor, where the derived
  // class's version is not yet in place.
  virtual void goOn(Seconds delay) = 0;

 private:
  // The five whooshes sound from 1s to 1.4s, and goOn gets the time of the last one.
  void finish() {
    row.sink(0s);
    room.schedule(ToolBack_Sound, row.whooshes(1s));
    goOn(1.4s);
  }

  Setup setup;
  // Reads setup for its samples and shift, so it must stay declared after it.
  CardRow row{room, setup.samples, CardRow::fiveColumns(), setup.sampleShift};
};

class Garland : public Decoration {
 public:
  explicit Garland(Scenery& scenery)
      : Decoration(scenery, {.waiting = Step::GarlandWaiting,
                             .decoration = scenery.terrace.garland,
                             .pictures = "well_%dpck.png",
                             .samples = "well_thume_%dpck.png",
                             .sampleShift = 0,
                             .burst = Vel_Particle,
                             .readyAfter = 1.4s}) {}

 private:
  void goOn(Seconds delay) override { handOver(delay); }
};

class Carpet : public Decoration {
 public:
  explicit Carpet(Scenery& scenery)
      : Decoration(scenery, {.waiting = Step::CarpetWaiting,
                             .decoration = scenery.furniture.carpet,
                             .pictures = "carpet_%dpck.png",
                             .samples = "carpet_thume_%dpck.png",
                             .sampleShift = 5,
                             .burst = Matress_Particle,
                             .readyAfter = 1.5s}) {}

 private:
  // The last job has nobody to hand over to. It asks for the room's end after the given delay,
  // 1.4s here, and moves to Done at 3s, counted from the same moment.
  void goOn(Seconds delay) override {
    room.endAfter(delay);
    room.stepAfter(3s, Step::Done);
  }
};

}  // namespace

std::unique_ptr<Job> makeGarland(Scenery& scenery) { return std::make_unique<Garland>(scenery); }
std::unique_ptr<Job> makeCarpet(Scenery& scenery) { return std::make_unique<Carpet>(scenery); }

}  // namespace rooms::balcony
