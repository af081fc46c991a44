/*
 * Puts up the dustbin and its litter, and runs the job from the bin's arrival to its leaving. One
 * delay times the trash job, the slide and the hint; when the trash job calls back, `finish`
 * writes the step and clears the floor.
 */
#include "rooms/framework/litter.h"

namespace rooms {
namespace {

constexpr Vec2 binParkedAt{-402.8, 17.1};
constexpr Vec2 binFoot{0.5, 0.1};
constexpr Vec2 binMouth{80.4, 115.4};

}  // namespace

Litter::Litter(PropLayer& room, std::string_view pattern, const Places& places)
    : binBack(room.sprite("dustbin_back11pck.png", binParkedAt, {.anchor = binFoot})),
      pieces(room.family(pattern, places, {.anchor = {1, 0.5}})),
      binFront(room.sprite("dustbin_up11pck.png", binParkedAt, {.z = 6, .anchor = binFoot})) {}

// `trash_` is built from `setup_` and `bin_`, so both must stay declared before it; the parameter
// `setup` has been moved from by then.
LitterJob::LitterJob(StepRoom& room, Setup setup)
    : room_(room),
      setup_(std::move(setup)),
      bin_{setup_.litter.binBack, setup_.litter.binFront},
      trash_(room, {.waiting = setup_.waiting,
                    .pieces = setup_.pieces,
                    .bin = bin_,
                    .Dustbin_Particle = setup_.Dustbin_Particle,
                    .done = [this] { finish(); }}) {}

void LitterJob::arrive(Seconds delay) {
  trash_.start(delay);
  bin_.run(wait(delay), slideIn(toTheRight));
  // One second more than the bin's delay, because its slide takes that long and the hint must lead
  // to a bin that stands still.
  room_.hint().dragAfter(delay + 1s, setup_.hintFrom, binMouth);
}

void LitterJob::finish() {
  room_.setStep(setup_.binned);
  // Waiting 1s and sliding for 1s ends at the 2s given to `handOver`.
  bin_.run(wait(1s), slideOut(toTheLeft));
  setup_.litter.pieces.run(wait(1s), slideOut(toTheLeft));
  room_.cueToolChange();
  handOver(2s);
}

}  // namespace rooms
