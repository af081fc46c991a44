#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/ports/graphics.h"

namespace engine {

/// Dots, points and lines that add up until they are cleared. Each is painted once, on a canvas that the drawing keeps,
/// so a frame costs the same however many there are.
class Drawing : public Node {
 public:
  using Mark = engine::Mark;

  void drawDot(Vec2 centre, float radius, Colour colour) { drawSegment(centre, centre, radius, colour); }
  void drawPoint(Vec2 centre, float size, Colour colour) {
    addMark({centre, centre, size / 2, colour, Mark::Shape::Square});
  }
  void drawSegment(Vec2 from, Vec2 to, float radius, Colour colour) {
    addMark({from, to, radius, colour, Mark::Shape::Round});
  }
  void clear();
  const std::vector<Mark>& marks() const { return marks_; }

 private:
  friend class Clip;

  void addMark(const Mark& mark);
  void draw(Painter& painter) override;
  /// Paints the new marks, in one colour if that is given.
  void updateCanvas(std::optional<Colour> colour);
  void growCanvas();
  Vec2 canvasCorner() const { return {canvasBox_.left, canvasBox_.bottom}; }

  std::vector<Mark> marks_;
  Box marked_;
  std::size_t painted_ = 0;
  std::shared_ptr<Texture> canvas_;
  Box canvasBox_;
};

/// Shows its children only where its stencil has been drawn on, in whatever colour. Clips do not nest.
class Clip : public Node {
 public:
  Drawing& stencil() { return stencil_; }
  const Drawing& stencil() const { return stencil_; }

 private:
  void drawWithChildren(Painter& painter) override;

  Drawing stencil_;
};

}  // namespace engine
