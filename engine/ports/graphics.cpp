/*
 * Works out where a stamp's texels land, what box it fills and which part of it hides everything
 * below.
 */
#include "engine/ports/graphics.h"

namespace engine {

// Blends along the lower and upper edges, then between them, so it also holds for turned or
// mirrored corners. The part must have a width and a height, as both are divisors.
Vec2 Stamp::place(Vec2 texel) const {
  const auto between = [](Vec2 from, Vec2 to, float share) { return from + (to - from) * share; };
  const float across = (texel.x - part.left) / part.size().width;
  const float up = (texel.y - part.bottom) / part.size().height;
  return between(between(corners[0], corners[1], across), between(corners[2], corners[3], across), up);
}

Box Stamp::bounds() const { return unite(boxBetween(corners[0], corners[3]), boxBetween(corners[1], corners[2])); }

// A mirrored stamp passes, but one on its side does not, because its lower edge then runs upwards.
bool Stamp::isUpright() const {
  return corners[1] == Vec2{corners[3].x, corners[0].y} && corners[2] == Vec2{corners[0].x, corners[3].y};
}

std::optional<Box> Stamp::cover(float insetTexels) const {
  const bool plain = colour.alpha == 255 && !additive && shading == nullptr && !mask;
  const std::optional<Box> solid = plain && isUpright() ? texture->solidPart() : std::nullopt;
  if (!solid) return std::nullopt;
  const Box shown = overlap(solid->grown(-insetTexels), part.grown(-insetTexels));
  if (shown.area() <= 0) return std::nullopt;
  return boxBetween(place({shown.left, shown.bottom}), place({shown.right, shown.top}));
}

}  // namespace engine
