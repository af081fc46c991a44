// Seven pieces of trash lie on the floor, and go into the dustbin in any order.

#include "rooms/bedroom/jobs.h"
#include "rooms/framework/trash_job.h"

namespace rooms::bedroom {
namespace {

constexpr Vec2 binParkedAt{-402.8, 17.1};
constexpr Vec2 binFoot{0.5, 0.1};

const Places itemPlaces{{430.8, 184.8}, {688.8, 53.2}, {218.4, 298.4}, {585.6, 135.2},
                        {303.6, 218.1}, {450, 97.4},   {339.6, 112.7}};

class Trash : public BedroomJob {
 public:
  explicit Trash(Scenery& scenery) : BedroomJob(scenery) {}

  void arrive(Seconds delay) override {
    job.start(delay);
    bin.run(wait(delay), slideIn(toTheRight));
    room.hint().dragAfter(delay + 1s, {139.2, 250.6}, {80.4, 115.4});
  }

 private:
  void finish() {
    room.setStep(Step::TrashBinned);
    bin.run(wait(1s), slideOut(toTheLeft));
    items.run(wait(1s), slideOut(toTheLeft));
    room.cueToolChange();
    handOver(2s);
  }

  Sprite& binBack = room.sprite("dustbin_back11pck.png", binParkedAt, {.anchor = binFoot});
  Sprites items = room.family("dustbin_Dust_%dpck.png", itemPlaces, {.anchor = {1, 0.5}});
  Nodes bin{binBack, room.sprite("dustbin_up11pck.png", binParkedAt, {.z = 6, .anchor = binFoot})};
  TrashJob job{room,
               {.waiting = Step::TrashWaiting,
                .pieces = {{items[0], attentionSparkle({405.8, 184.8}, 0.5), {73.2, 77.5}},
                           {items[1], attentionSparkle({633.8, 53.2}, 0.5), {113.2, 77.5}},
                           {items[2], attentionSparkle({193.4, 298.4}, 0.5), {73.2, 77.5}},
                           {items[3], attentionSparkle({560.6, 135.2}, 0.5), {73.2, 77.5}},
                           {items[4], attentionSparkle({278.6, 218.1}, 0.5), {73.2, 77.5}},
                           {items[5], attentionSparkle({425, 97.4}, 0.5), {73.2, 77.5}, 0.8},
                           {items[6], attentionSparkle({314.6, 112.7}, 0.5), {93.2, 77.5}, 0.8}},
                .bin = bin,
                .Dustbin_Particle = celebration({94.8, 174}, 0.25),
                .done = [this] { finish(); }}};
};

}  // namespace

std::unique_ptr<Job> makeTrash(Scenery& scenery) { return std::make_unique<Trash>(scenery); }

}  // namespace rooms::bedroom
