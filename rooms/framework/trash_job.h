#pragma once

#include <deque>

#include "rooms/framework/carrier.h"

namespace rooms {

// A throw into a bin: what the thing does, what the bin does, and what is heard.
Action tossTo(Vec2 landing);
Action rattleOnLanding();
void cueToss(StepRoom& room);

/// Things that lie about, pulsing and twinkling, until the child has dragged each to the bin.
class TrashJob {
 public:
  struct Piece {
    Node& node;
    Burst Trash_Particle;
    Vec2 landing;
    float size = 1;  ///< it pulses between this and a twentieth more
  };

  struct Setup {
    AnyStep waiting;
    std::vector<Piece> pieces;
    /// The last part is the front, which a piece must touch.
    Nodes bin;
    Burst Dustbin_Particle;

    /// Runs in the move that throws the last piece.
    Callback done;
  };

  TrashJob(StepRoom& room, Setup setup);
  TrashJob(const TrashJob&) = delete;
  TrashJob& operator=(const TrashJob&) = delete;

  /// The pieces pulse from a second after the delay, and twinkle from six.
  void start(Seconds delay);

 private:
  struct Item {
    Piece piece;
    Callback TrashScale;
    bool binned = false;
  };

  static std::vector<Carrier::Thing> things(const std::vector<Piece>& pieces);
  void pickUp(std::size_t index);
  void carry(Vec2 finger);
  void throwIn(Item& item);
  void putBack();
  void lowerAll();

  StepRoom& room_;
  Setup setup_;
  std::deque<Item> items_;
  Carrier carrier_;
  const Callback TrashZorder_Decrease = [this] { lowerAll(); };
};

}  // namespace rooms
