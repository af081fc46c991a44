/*
 * Ties the endings of RubTool to the hall's steps: each constructor passes on what happens when
 * the rubbing is done, and registers the tear-down that sends the tool away. A job brings the tool
 * in with comeIn().
 */
#include "rooms/hall/rub_tools.h"

namespace rooms::hall {

BrushTool::BrushTool(TrayRoom& room, const Brush& brush, Dirt dirt, TearDown tearDown, const Action& then)
    : RubTool(room, {brush.icon, brush.held}, brushHabits({-50, 10}, &brush.dust, {-30, 50}), std::move(dirt),
              [this, tearDown, then] { endLikeBrush(tearDown, sequence(wait(0.7s), then)); }) {
  room.onTearDown(tearDown, [this] { sendBothAway(); });
}

void BrushTool::comeIn(Callback point) {
  held.show();
  bringBoth([this, point = std::move(point)] {
    point();
    room.startHints();
  });
}

WebRemover::WebRemover(TrayRoom& room, ToolPictures pictures, const Dirt& cobwebs, TearDown tearDown, Step next)
    : RubTool(room, pictures, webRemoverHabits(), cobwebs, [this, cobwebs, tearDown, next] {
        // `cobwebs` is captured as a copy, because callers pass a temporary that is gone by the
        // time the rubbing ends.
        if (cobwebs.enough) cobwebs.pieces.hide();
        endLikeWebRemover(tearDown, next);
      }) {
  room.onTearDown(tearDown, [this] { sendAway(); });
}

void WebRemover::comeIn() {
  bringIcon([this] { present(20); });
}

}  // namespace rooms::hall
