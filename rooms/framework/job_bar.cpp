/*
 * Slides the plate in and out by the same `inward` distance, the left one from x -444.8 to 55.2
 * and back, and watches a job's bar for the moment it fills.
 */
#include "rooms/framework/job_bar.h"

namespace rooms {

BarPlate::BarPlate(StepRoom& room, const Place& place)
    : room_(room), place_(place), plate_(room.sprite("Back_progpck.png", place.parkedAt, {.z = 20})) {}

Bar& BarPlate::addBar() { return room_.bar("Fill_progpck.png", Bar::Fill::Upward, place_.barsAt, {.z = 20}); }

void BarPlate::comeIn(Seconds delay) { plate_.run(wait(delay), moveBy(1s, place_.inward)); }

void BarPlate::goOut(Seconds delay, Bar& finished) {
  Nodes{plate_, finished}.run(wait(delay), moveBy(1s, -place_.inward));
}

void whenFull(StepRoom& room, Bar& bar, Callback done) {
  room.onProgress([&bar, done = std::move(done)] {
    if (!bar.isFull()) return;
    // Takes the bar back below full before `done` runs, so that the next progress call returns
    // early instead of running `done` again.
    bar.setPercent(99);
    done();
  });
}

}  // namespace rooms
