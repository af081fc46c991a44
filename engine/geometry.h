#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// A point or a distance in design units, y up.
struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

float length(Vec2 vector);

struct Size {
  float width = 0;
  float height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

/// A factor for each axis; a single number stands for both.
struct Scale {
  float x = 1;
  float y = 1;

  constexpr Scale() = default;
  constexpr Scale(float both) : x(both), y(both) {}  // NOLINT(google-explicit-constructor)
  constexpr Scale(float alongX, float alongY) : x(alongX), y(alongY) {}
  friend constexpr bool operator==(Scale, Scale) = default;
};

/// An upright rectangle whose edges belong to it, so that even one without size can be hit.
struct Box {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  constexpr Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
  constexpr Size size() const { return {right - left, top - bottom}; }
  constexpr float area() const { return (right - left) * (top - bottom); }
  /// Lower left, lower right, upper left, upper right.
  constexpr std::array<Vec2, 4> corners() const {
    return {{{left, bottom}, {right, bottom}, {left, top}, {right, top}}};
  }
  constexpr Box moved(Vec2 by) const { return {left + by.x, bottom + by.y, right + by.x, top + by.y}; }
  constexpr Box grown(float by) const { return {left - by, bottom - by, right + by, top + by}; }
  constexpr bool contains(Vec2 point) const { return intersects({point.x, point.y, point.x, point.y}); }
  constexpr bool intersects(const Box& other) const {
    return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
  }
  friend constexpr bool operator==(const Box&, const Box&) = default;
};

constexpr Box boxOf(Size size) { return {0, 0, size.width, size.height}; }
Box boxBetween(Vec2 corner, Vec2 opposite);
/// The smallest box around both.
Box unite(const Box& a, const Box& b);
/// What both share; it has no area if they do not meet.
Box overlap(const Box& a, const Box& b);

/// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{};

  constexpr Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
  /// The upright box around a mapped rectangle that has its lower left corner at the origin.
  Box bounds(Size size) const;
  constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// A flattened map has no inverse; it is given one that takes everything to the origin.
  Transform inverse() const;
};

/// The map that turns clockwise about the origin.
Transform turning(float degrees);
/// The map that applies `inner` first.
Transform operator*(const Transform& outer, const Transform& inner);

struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  std::uint8_t alpha = 255;

  friend constexpr bool operator==(Colour, Colour) = default;
};

}  // namespace engine
