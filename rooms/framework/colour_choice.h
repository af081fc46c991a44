#pragma once

#include "rooms/framework/carrier.h"
#include "rooms/framework/paint_reveal.h"

namespace rooms {

/// One thing in each of several colours: first the coats that show where they are painted, then the finished ones.
struct Coats {
  Coats(PropLayer& parent, std::string_view pattern, std::size_t count, Vec2 at, Colour paint);

  std::vector<Paintable> wet;
  Sprites finished;
};

/// Brushes of several colours, with which the child paints one thing as often as she likes. The step stays the same
/// throughout; the first finished coat brings a done button.
class ColourChoice {
 public:
  struct Setup {
    AnyStep waiting;
    const Coats& coats;
    // One of each for every colour. A brush is at home where it stands at first.
    Sprites icons;
    Sprites brushes;
    Sprites tips;
    Vec2 tipOffset;
    float dotRadius;
    /// They are shared: those passed with one colour count for the next.
    Checkpoints checkpoints;
    Node& doneButton;
    Vec2 doneButtonAt;
    /// Whatever else the room does as a coat is finished, given the colour's index.
    std::function<void(std::size_t)> painted;
    /// Runs when the done button is touched. It has to move the step on.
    Callback done;
  };

  ColourChoice(StepRoom& room, Setup setup);
  ColourChoice(const ColourChoice&) = delete;
  ColourChoice& operator=(const ColourChoice&) = delete;

 private:
  void press(Vec2 point);
  void pickUp(std::size_t colour);
  void paint(std::size_t colour, Vec2 finger);
  void finishCoat(std::size_t colour);

  StepRoom& room_;
  Setup setup_;
  Vec2 doneButtonParkedAt_;
  Carrier carrier_;
  std::vector<bool> resting_;  ///< for a second after its coat is finished
  LoopSound loop_;
};

}  // namespace rooms
