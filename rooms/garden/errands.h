#pragma once

#include "rooms/framework/carrier.h"

namespace rooms::garden {

/// A few things, each to be carried to a ring of its own that shows while it is in hand. The step stays the same.
class Errands {
 public:
  struct Errand {
    Node& thing;
    Node& ring;
    Vec2 home;
  };
  using Handler = std::function<void(std::size_t)>;

  struct Setup {
    AnyStep waiting;
    /// Of things that overlap, the first is picked up.
    std::vector<Errand> errands;
    Handler pickedUp = [](std::size_t) {};
    Handler arrived;
    /// Runs when a thing that was let go is home again, unless it has been caught on the way.
    Handler returned = [](std::size_t) {};
    /// A thing that is let go is shown again on its way to its ring.
    bool hintsAgain = false;
    /// Runs once, on the move or release after the last has arrived.
    Callback done;
  };

  Errands(StepRoom& room, Setup setup);
  Errands(const Errands&) = delete;
  Errands& operator=(const Errands&) = delete;

 private:
  static std::vector<Carrier::Thing> things(const std::vector<Errand>& errands);
  void pickUp(std::size_t index);
  void hintAgain(std::size_t index);
  void carry(std::size_t index, Vec2 finger);

  StepRoom& room_;
  Setup setup_;
  Carrier carrier_;
  std::vector<bool> arrived_;
};

}  // namespace rooms::garden
