#pragma once

#include "rooms/framework/tray_room/rub_tool.h"
#include "rooms/hall/scenery.h"
#include "rooms/hall/steps.h"

namespace rooms::hall {

// The brush and the web remover each serve three times: in the room, on the speaker and on the clock.

/// Where the hit box waits while a brush or a broom comes in.
constexpr Vec2 hitBoxRest{582, 190.2};

class BrushTool : public RubTool {
 public:
  /// `then` follows 0.7 s after the tear-down.
  BrushTool(TrayRoom& room, const Brush& brush, Dirt dirt, TearDown tearDown, const Action& then);

  /// Slides in, and then shows the arrows that `point` has placed, and the hint.
  void comeIn(Callback point);
};

class WebRemover : public RubTool {
 public:
  WebRemover(TrayRoom& room, ToolPictures pictures, const Dirt& cobwebs, TearDown tearDown, Step next);

  void comeIn();
};

}  // namespace rooms::hall
