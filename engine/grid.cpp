/*
 * Bends a flat picture of the children by drawing it cell by cell with shifted corners. While a
 * relief is set, the children are painted onto the sheet at each draw, and each cell with content
 * is then stamped with its corners lifted. The actions only replace the relief, and the last one
 * stays in force after they end.
 */
#include "engine/grid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/director.h"
#include "engine/painter.h"

namespace engine {
namespace {

/// In screen heights: from there the screen fills 60 degrees of the view.
constexpr float eyeDistance = std::numbers::sqrt3_v<float> / 2;
constexpr float waveRadiansPerUnit = 0.01f;

// On a screen 1000 high the eye is at 866, so a lift of 433 doubles a point's distance from the
// centre. The lift must stay below the eye, where the factor grows without bound.
Vec2 inPerspective(Vec2 point, float lift, Size screen) {
  const Vec2 centre = boxOf(screen).centre();
  const float eye = eyeDistance * screen.height;
  return centre + (point - centre) * (eye / (eye - lift));
}

}  // namespace

void Grid::bend(GridSize cells, Relief relief) {
  cells_ = cells;
  relief_ = std::move(relief);
}

void Grid::drawWithChildren(Painter& painter) {
  if (!relief_) return painter.drawFamily(*this);
  const Size screen = director().windowSize();
  const std::vector<Stamp> content = Painter::stampsInside(*this, screen);
  if (content.empty()) return;
  if (!sheet_) sheet_ = graphics().makeCanvas(screen, Filter::Smooth);
  graphics().paintCanvas(*sheet_, transparent, content);

  const auto gridPoint = [&](int column, int row) {
    return Vec2{screen.width * static_cast<float>(column) / static_cast<float>(cells_.columns),
                screen.height * static_cast<float>(row) / static_cast<float>(cells_.rows)};
  };
  for (int row = 0; row < cells_.rows; ++row) {
    for (int column = 0; column < cells_.columns; ++column) {
      Stamp cell = stampOf(sheet_.get(), boxBetween(gridPoint(column, row), gridPoint(column + 1, row + 1)));
      const auto reachesCell = [&cell](const Stamp& stamp) { return stamp.bounds().intersects(cell.part); };
      if (std::ranges::none_of(content, reachesCell)) continue;
      // The relief must depend on the point alone: neighbouring cells ask for their common corners
      // separately, and differing answers would tear the sheet.
      for (Vec2& corner : cell.corners) corner = inPerspective(corner, relief_(corner), screen);
      painter.add(cell);
    }
  }
}

Action waves(Seconds duration, GridSize cells, int count, float amplitude) {
  return tween(duration, [=](Node& node) -> Tween {
    // The cast to a reference throws if the node is not a grid.
    return [=, &grid = dynamic_cast<Grid&>(node)](float progress) {
      const float phase = 2 * std::numbers::pi_v<float> * static_cast<float>(count) * progress;
      grid.bend(cells, [=](Vec2 at) { return amplitude * std::sin(phase + (at.x + at.y) * waveRadiansPerUnit); });
    };
  });
}

Action lens(Seconds duration, GridSize cells, Vec2 centre, float radius) {
  // The upper half of a ball: with radius 100 the lift is 100 at the centre, 80 at distance 60 and
  // 0 from the edge outwards.
  const auto dome = [=](Vec2 at) {
    const float distance = length(at - centre);
    return distance < radius ? std::sqrt(radius * radius - distance * distance) : 0;
  };
  return tween(duration, [=](Node& node) -> Tween {
    return [=, &grid = dynamic_cast<Grid&>(node)](float /*progress*/) { grid.bend(cells, dome); };
  });
}

}  // namespace engine
