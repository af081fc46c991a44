/*
 * Does the plane geometry that placing, hit testing and drawing rest on. A transform maps a point
 * by its two axes and then adds its origin, so the functions here treat directions and points
 * differently.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float length(Vec2 vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }

Box boxBetween(Vec2 corner, Vec2 opposite) {
  return unite({corner.x, corner.y, corner.x, corner.y}, {opposite.x, opposite.y, opposite.x, opposite.y});
}

Box unite(const Box& a, const Box& b) {
  return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

// For spans 0 to 2 and 5 to 7 the left edge is 5, and the outer max lifts the right edge from 2 to
// 5: the width is 0, never negative.
Box overlap(const Box& a, const Box& b) {
  const float left = std::max(a.left, b.left);
  const float bottom = std::max(a.bottom, b.bottom);
  return {left, bottom, std::max(left, std::min(a.right, b.right)), std::max(bottom, std::min(a.top, b.top))};
}

Box Transform::bounds(Size size) const {
  const Vec2 across = xAxis * size.width;
  const Vec2 up = yAxis * size.height;
  return {origin.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
          origin.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f),
          origin.x + std::max(across.x, 0.0f) + std::max(up.x, 0.0f),
          origin.y + std::max(across.y, 0.0f) + std::max(up.y, 0.0f)};
}

Transform Transform::inverse() const {
  const float area = determinant();
  if (area == 0) return {{}, {}, {}};
  Transform back{{yAxis.y / area, -xAxis.y / area}, {-yAxis.x / area, xAxis.x / area}, {}};
  // The origin of back is still zero here, so apply uses the inverted axes alone.
  back.origin = -back.apply(origin);
  return back;
}

Transform turning(float degrees) {
  if (degrees == 0) return {};
  const double radians = degrees * std::numbers::pi / 180;
  const auto cosine = static_cast<float>(std::cos(radians));
  const auto sine = static_cast<float>(std::sin(radians));
  return {{cosine, -sine}, {sine, cosine}, {}};
}

// Axes are directions and must not pick up the outer origin; the inner origin is a point and takes
// the whole outer map.
Transform operator*(const Transform& outer, const Transform& inner) {
  const Transform linear{outer.xAxis, outer.yAxis, {}};
  return {linear.apply(inner.xAxis), linear.apply(inner.yAxis), outer.apply(inner.origin)};
}

}  // namespace engine
