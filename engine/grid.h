#pragma once

#include "engine/node.h"
#include "engine/ports/graphics.h"

namespace engine {

struct GridSize {
  int columns;
  int rows;
};

/// Shows its children on a screen-sized sheet, whose grid points an effect lifts towards the eye or sinks away from it.
class Grid : public Node {
 public:
  /// How far a point of the sheet is lifted.
  using Relief = std::function<float(Vec2 point)>;

  void bend(GridSize cells, Relief relief);

 private:
  void drawWithChildren(Painter& painter) override;

  GridSize cells_{1, 1};
  Relief relief_;
  std::shared_ptr<Texture> sheet_;
};

// For grids only.
/// Sends `count` slanting waves across the sheet.
Action waves(Seconds duration, GridSize cells, int count, float amplitude);
/// Holds a round bulge in the sheet.
Action lens(Seconds duration, GridSize cells, Vec2 centre, float radius);

}  // namespace engine
