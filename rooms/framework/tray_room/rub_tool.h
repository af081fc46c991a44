#pragma once

#include "rooms/framework/tray_room/tray_tool.h"

namespace rooms {

/// A tool that rubs dirt away, a little with each move. Arrow k belongs to piece k of the dirt.
class RubTool : public TrayTool {
 public:
  struct Dirt {
    Sprites pieces;
    double share;  ///< what each rub adds to the bar
    int fade = 2;  ///< what it takes from a piece's opacity
    /// A percentage at which the job ends, whatever is left.
    std::optional<float> enough{};
  };

  static Habits brushHabits(Vec2 hitBoxAt, Node* particle = nullptr, Vec2 particleAt = {});
  static Habits webRemoverHabits();

  /// `finished` runs in the move that ends the job. As a rule it calls one of the two endings.
  RubTool(TrayRoom& room, ToolPictures pictures, const Habits& habits, Dirt dirt, Callback finished);

  /// The tool has slid in: its sound, an arrow so far above each piece, and the hint.
  void present(float arrowsAbove);

  /// Flies home and is celebrated in the middle of the room. A second later come the tear-down and `then`.
  void endLikeBrush(AnyStep tearDown, const Action& then, std::optional<Vec2> home = {});
  /// Rests, flies home and is celebrated at the lower right, together with the tear-down. `next` is set up 0.7 s later.
  void endLikeWebRemover(AnyStep tearDown, AnyStep next);

 private:
  void rub(std::size_t index);
  bool isClean() const;
  Action landing();
  Action clearing(AnyStep tearDown);

  Dirt dirt_;
};

}  // namespace rooms
