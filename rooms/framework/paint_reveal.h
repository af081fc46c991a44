#pragma once

#include "engine/drawing.h"
#include "rooms/framework/tool.h"

namespace rooms {

/// A finished picture that shows only where it has been painted over.
class Paintable {
 public:
  /// `paint` is the colour of the marks that uncover the picture.
  Paintable(Node& parent, const std::string& picture, Vec2 at, Colour paint);

  Sprite& picture() const { return picture_; }
  void dab(Vec2 at, float radius) const { clip_.stencil().drawDot(at, radius, paint_); }
  void dabSquare(Vec2 at, float side) const { clip_.stencil().drawPoint(at, side, paint_); }
  void wipe() const { clip_.stencil().clear(); }

 private:
  Clip& clip_;
  Sprite& picture_;
  Colour paint_;
};

/// Invisible points spread over a picture. It counts as painted once a brush has been at all of them.
class Checkpoints {
 public:
  explicit Checkpoints(Sprites points) : points_(std::move(points)) {}

  /// Marks those under the brush, and returns the ones that are new.
  Sprites touch(const Node& brush) const;
  bool allTouched() const;
  void reset() const { points_.setOpacity(untouched); }

 private:
  static constexpr int untouched = 255;
  static constexpr int touched = 250;

  Sprites points_;
};

/// Painting a wall with a broad brush, whose hit box counts eight checkpoints into a bar.
void paintWall(Tool& brush, const Paintable& wall, const Checkpoints& checkpoints, Bar& bar, Callback done);

}  // namespace rooms
