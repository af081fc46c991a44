#pragma once

#include "rooms/framework/tool.h"

namespace rooms::bathroom {

/// A match and its box. Once it has been struck, the burning match is a tool of its own, for its job to use.
class Match {
 public:
  struct Setup {
    AnyStep coldWaiting;
    AnyStep burningWaiting;
    OnRelease onBurningRelease;
    /// Scheduled as the flame catches.
    const Callback& fireSound;
    Callback struck;
  };

  static constexpr Vec2 flameHome{477.6, 144.9};

  Match(StepRoom& room, Setup setup);

  void comeIn(Seconds delay, Vec2 hintFrom, Vec2 hintTo);

  Sprite& box;
  Sprite& stick;
  Node& flame;
  Tool burning;

 private:
  void strike();

  StepRoom& room_;
  Setup setup_;
  Sprite& ring_;
  Tool cold_;
};

}  // namespace rooms::bathroom
