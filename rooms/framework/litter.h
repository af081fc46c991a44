#pragma once

#include "rooms/framework/trash_job.h"

namespace rooms {

/// Pieces of litter on the floor, and the dustbin that waits for them to the left of the screen.
struct Litter {
  Litter(PropLayer& room, std::string_view pattern, const Places& places);

  Sprite& binBack;
  Sprites pieces;
  Sprite& binFront;
};

/// A room's first job: the dustbin comes, the litter goes into it, and the dustbin takes it away.
class LitterJob : public Job {
 public:
  struct Setup {
    AnyStep waiting;
    AnyStep binned;
    const Litter& litter;
    std::vector<TrashJob::Piece> pieces;
    Burst Dustbin_Particle;
    Vec2 hintFrom;
  };

  LitterJob(StepRoom& room, Setup setup);

  void arrive(Seconds delay) override;

 private:
  void finish();

  StepRoom& room_;
  Setup setup_;
  Nodes bin_;
  TrashJob trash_;
};

}  // namespace rooms
