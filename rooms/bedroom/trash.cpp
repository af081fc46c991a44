// Seven pieces of trash lie on the floor, and go into the dustbin in any order.

#include "rooms/bedroom/jobs.h"

namespace rooms::bedroom {

std::unique_ptr<Job> makeTrash(Scenery& scenery) {
  const Sprites& pieces = scenery.litter.pieces;
  const LitterJob::Setup setup{.waiting = Step::TrashWaiting,
                               .binned = Step::TrashBinned,
                               .litter = scenery.litter,
                               .pieces = {{pieces[0], attentionSparkle({405.8, 184.8}, 0.5), {73.2, 77.5}},
                                          {pieces[1], attentionSparkle({633.8, 53.2}, 0.5), {113.2, 77.5}},
                                          {pieces[2], attentionSparkle({193.4, 298.4}, 0.5), {73.2, 77.5}},
                                          {pieces[3], attentionSparkle({560.6, 135.2}, 0.5), {73.2, 77.5}},
                                          {pieces[4], attentionSparkle({278.6, 218.1}, 0.5), {73.2, 77.5}},
                                          {pieces[5], attentionSparkle({425, 97.4}, 0.5), {73.2, 77.5}, 0.8},
                                          {pieces[6], attentionSparkle({314.6, 112.7}, 0.5), {93.2, 77.5}, 0.8}},
                               .Dustbin_Particle = celebration({94.8, 174}, 0.25),
                               // On the paper ball, which is drawn left of its place.
                               .hintFrom = {180, 294}};
  return std::make_unique<LitterJob>(scenery.room, setup);
}

}  // namespace rooms::bedroom
