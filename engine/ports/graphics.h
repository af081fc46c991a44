#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/geometry.h"
#include "engine/ports/shading.h"

namespace engine {

/// A picture ready for drawing. It stays loaded for as long as somebody holds it.
class Texture {
 public:
  virtual ~Texture() = default;

  virtual Size size() const = 0;
  /// A part of the picture that nothing shines through, if it has one.
  virtual std::optional<Box> solidPart() const { return std::nullopt; }
};

/// A canvas whose alpha says where something may show.
struct Mask {
  const Texture* canvas;
  Transform fromTarget;
};

/// A part of a picture, laid on the screen or on a canvas.
struct Stamp {
  const Texture* texture;
  Box part;                     ///< in texels, from the picture's lower left corner
  std::array<Vec2, 4> corners;  ///< where the part's lower left, lower right, upper left and upper right land
  Colour colour{};              ///< multiplies the picture; not premultiplied
  bool additive = false;
  const Shading* shading = nullptr;
  std::optional<Mask> mask{};

  /// Where a point of the picture lands.
  Vec2 place(Vec2 texel) const;
  Box bounds() const;
  /// Whether the edges run along the axes.
  bool isUpright() const;
  /// The part of the target where the stamp hides all that lies under it, if it has one: where its picture is solid,
  /// kept so many texels inside that part and inside the part shown.
  std::optional<Box> cover(float insetTexels = 0) const;
};

/// A line with round ends, which may be as short as a dot, or a square point.
struct Mark {
  enum class Shape { Round, Square };

  Vec2 from;
  Vec2 to;
  float radius;
  Colour colour;
  Shape shape;
};

enum class Filter { Smooth, Nearest };

class Graphics {
 public:
  virtual ~Graphics() = default;

  /// Null if the file is missing or damaged.
  virtual std::shared_ptr<Texture> loadTexture(const std::string& file) = 0;
  /// One line in white; null if it is empty or the font cannot be loaded.
  virtual std::shared_ptr<Texture> renderText(const std::string& text, const std::string& font, int size) = 0;
  /// A texture to paint on, one texel to the unit.
  virtual std::shared_ptr<Texture> makeCanvas(Size size, Filter filter) = 0;
  /// Forgets the pictures that nobody holds; until then, loading one again is free.
  virtual void releaseUnused() = 0;
  /// Called once a second: forgets the pictures that nobody has held or asked for in a while.
  virtual void releaseIdle() {}

  /// Replaces all that is on the screen, which is `space` units large, with the stamps on black.
  virtual void paintScreen(Size space, std::span<const Stamp> stamps) = 0;
  /// Replaces all that is on a canvas.
  virtual void paintCanvas(Texture& canvas, Colour backdrop, std::span<const Stamp> stamps) = 0;
  /// Adds to what is on a canvas.
  virtual void addMarks(Texture& canvas, std::span<const Mark> marks) = 0;
};

}  // namespace engine
