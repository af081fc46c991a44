// Seven pieces of litter go into the bin, and the bin takes them away.

#include "rooms/balcony/jobs.h"
#include "rooms/framework/trash_job.h"

namespace rooms::balcony {
namespace {

class Trash : public BalconyJob {
 public:
  explicit Trash(Scenery& scenery) : BalconyJob(scenery) {}

  void arrive(Seconds delay) override {
    job.start(delay);
    bin.run(wait(delay), slideIn(toTheRight));
    room.hint().dragAfter(delay + 1s, {399.6, 166.8}, {80.4, 115.4});
  }

 private:
  TrashJob::Piece piece(std::size_t index, float landingX, float size = 1) const {
    return {pieces[index], attentionSparkle(pieces[index].position() - Vec2{25, 0}, 0.5), {landingX, 77.5}, size};
  }

  void finish() {
    room.setStep(Step::TrashBinned);
    bin.run(wait(1s), slideOut(toTheLeft));
    pieces.run(wait(1s), slideOut(toTheLeft));
    room.cueToolChange();
    handOver(2s);
  }

  const Sprites& pieces = scenery.litter.pieces;
  Nodes bin{scenery.litter.binBack, scenery.litter.binFront};
  TrashJob job{room,
               {.waiting = Step::TrashWaiting,
                .pieces = {piece(0, 73.2), piece(1, 113.2), piece(2, 73.2), piece(3, 73.2), piece(4, 73.2),
                           piece(5, 73.2, 0.8), piece(6, 93.2, 0.8)},
                .bin = bin,
                .Dustbin_Particle = celebration({94.8, 174}, 0.25),
                .done = [this] { finish(); }}};
};

}  // namespace

std::unique_ptr<Job> makeTrash(Scenery& scenery) { return std::make_unique<Trash>(scenery); }

}  // namespace rooms::balcony
