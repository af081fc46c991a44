// Seven pieces of litter go into the bin, and the bin takes them away.

#include "rooms/balcony/jobs.h"

namespace rooms::balcony {
namespace {

TrashJob::Piece piece(Sprite& litter, float landingX, float size = 1) {
  return {litter, attentionSparkle(litter.position() - Vec2{25, 0}, 0.5), {landingX, 77.5}, size};
}

}  // namespace

std::unique_ptr<Job> makeTrash(Scenery& scenery) {
  const Sprites& pieces = scenery.litter.pieces;
  const LitterJob::Setup setup{
      .waiting = Step::TrashWaiting,
      .binned = Step::TrashBinned,
      .litter = scenery.litter,
      .pieces = {piece(pieces[0], 73.2), piece(pieces[1], 113.2), piece(pieces[2], 73.2), piece(pieces[3], 73.2),
                 piece(pieces[4], 73.2), piece(pieces[5], 73.2, 0.8), piece(pieces[6], 93.2, 0.8)},
      .Dustbin_Particle = celebration({94.8, 174}, 0.25),
      // On the apple core, which is drawn left of its place.
      .hintFrom = {462, 210}};
  return std::make_unique<LitterJob>(scenery.room, setup);
}

}  // namespace rooms::balcony
