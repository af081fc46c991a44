// The wardrobe comes close, and two taps open its doors.

#include "rooms/bedroom/jobs.h"

namespace rooms::bedroom {
namespace {

class Doors : public BedroomJob {
 public:
  explicit Doors(Scenery& scenery) : BedroomJob(scenery) {
    room.onTap(Step::LeftDoorWaiting, wardrobe.closedDoors[0], [this] {
      open(0);
      // The hint and the step come together after 1 s, so the right door does not answer a tap
      // before then.
      room.hint().tapAfter(1s, {495.6, 698.6});
      room.stepAfter(1s, Step::RightDoorWaiting);
    });
    room.onTap(Step::RightDoorWaiting, wardrobe.closedDoors[1], [this] {
      open(1);
      room.schedule(ToolCome_Sound, 1s);
      // The close-up stays open for the jobs inside the wardrobe, and Conveyor::finish() closes
      // it.
      handOver(1s);
    });
  }

  void arrive(Seconds delay) override {
    wardrobe.closeUp.openAfter(delay);
    room.schedule(ToolCome_Sound, delay);
    room.awaitTap(delay + 0.5s, Step::LeftDoorWaiting, {274.8, 674.3});
  }

 private:
  // Closed and open doors share their index, 0 for the left and 1 for the right, so one number
  // swaps a pair.
  void open(std::size_t door) {
    play(clickSound);
    play("Door_Open.mp3");
    wardrobe.closedDoors[door].hide();
    wardrobe.openDoors[door].show();
  }

  WardrobeCloseUp& wardrobe = scenery.wardrobe;
};

}  // namespace

std::unique_ptr<Job> makeDoors(Scenery& scenery) { return std::make_unique<Doors>(scenery); }

}  // namespace rooms::bedroom
