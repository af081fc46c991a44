#pragma once

#include <array>

#include "rooms/framework/job_bar.h"

namespace rooms {

/// Five things fall in turn, over and over, and the child slides a catcher along the bottom of the screen under them.
class CatchGame {
 public:
  /// The line along which the catcher slides. A finger more than a unit above or below it, or beyond an end, is
  /// brought back onto it.
  struct Track {
    float y;
    float left;
    float right;
  };

  struct Setup {
    /// Waits for the tap. The next four steps are: starting, catcher waiting, catcher in hand, over.
    AnyStep waiting;
    const Node& tapTarget;
    Node& catcher;
    Node& hitBox;
    Track track;
    /// From the catcher along the track. A child who copies the first glide should get to its end as the second thing
    /// falls onto the line, and catch it there: further on the catcher would pass it by.
    Vec2 hintFrom;
    Vec2 hintTo;
    /// Five, each at the top of its column.
    Nodes falling;
    float fallDepth;
    const char* fallSound;
    BarPlate& plate;
    Bar& bar;
    int catchesToWin;
    /// Shows the backdrop and whatever else belongs to the game, but for the catcher, the plate and what falls.
    Callback started;
    /// Places whatever rides with the catcher, given where that now is.
    std::function<void(Vec2)> moved;
    Callback caught;
    /// Runs on the move or release after the last catch. The catcher, the bar and what falls leave by themselves.
    Callback done;
  };

  CatchGame(StepRoom& room, Setup setup);
  CatchGame(const CatchGame&) = delete;
  CatchGame& operator=(const CatchGame&) = delete;

  int Catch_Count() const { return catches_; }
  /// How the catcher leaves, for whatever rides with it.
  static Action leave() { return sequence(wait(1s), slideOut({800, 0})); }
  /// How what falls goes, for the backdrop and the rest.
  static Action vanish() { return hideAfter(2s); }

 private:
  AnyStep catcherWaiting() const { return setup_.waiting.next().next(); }
  AnyStep catcherInHand() const { return catcherWaiting().next(); }
  void start();
  void slide(Vec2 finger);
  void catchOne();
  void end();

  StepRoom& room_;
  Setup setup_;
  std::array<Cue, 5> Honey_Sound{};
  int catches_ = 0;
  const Callback BeeGame_Start = [this] { start(); };
};

}  // namespace rooms
