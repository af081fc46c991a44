#pragma once

#include "rooms/framework/tool.h"

namespace rooms {

/// A match and its box. Once it has been struck, the burning match is a tool of its own, for its job to use.
class Match {
 public:
  struct Layout {
    Vec2 boxParkedAt;
    Vec2 stickParkedAt;
    Vec2 stickHome;
    Vec2 flameHome;
    Vec2 ringAt;
    Vec2 coldHeadWaitsAt;
    Vec2 burningHeadWaitsAt;
  };

  struct Setup {
    Layout layout;
    AnyStep coldWaiting;
    AnyStep burningWaiting;
    OnRelease onBurningRelease;
    /// Runs as the stick reaches the ring. The flame catches a second later.
    Callback struck;
  };

  Match(StepRoom& room, Setup setup);
  /// For the wick of a lamp or candle in a close-up: the hint shows again whenever the burning match is let go.
  static Setup forWick(const Layout& layout, AnyStep coldWaiting, AnyStep burningWaiting, Callback struck) {
    return {layout, coldWaiting, burningWaiting, OnRelease::HintAgain, std::move(struck)};
  }

  /// The flame has caught: two seconds later its targets show, and the hint leads from the box to `hintTo`.
  void offerFlame(const Nodes& targets, Vec2 hintTo) const;
  /// The burning match lights the wick of the lamp or candle in a close-up, and then leaves with its box.
  void lightWick() const;

  Sprite& box;
  Sprite& stick;
  Node& flame;
  /// Where on the box the match is struck.
  Sprite& ring;
  Tool burning;
  /// The fire's sound, which loops until its job stops it.
  LoopSound crackling;
  const Callback FireBurning_Sound = [this] { crackling.start("fire_burning_new.mp3"); };

 private:
  void strike();

  Tool cold_;
  Callback struck_;
};

}  // namespace rooms
