#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float length(Vec2 vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }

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
  back.origin = -back.apply(origin);
  return back;
}

Transform operator*(const Transform& outer, const Transform& inner) {
  const Transform linear{outer.xAxis, outer.yAxis, {}};
  return {linear.apply(inner.xAxis), linear.apply(inner.yAxis), outer.apply(inner.origin)};
}

}  // namespace engine
