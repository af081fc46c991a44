#pragma once

#include <vector>

#include "engine/node.h"

namespace engine {

/// Dots, points and lines that add up until they are cleared.
class Drawing : public Node {
 public:
  struct Mark {
    enum class Shape { Round, Square };

    Vec2 from;
    Vec2 to;
    float radius;
    Colour colour;
    Shape shape;
  };

  void drawDot(Vec2 centre, float radius, Colour colour) { drawSegment(centre, centre, radius, colour); }
  void drawPoint(Vec2 centre, float size, Colour colour) {
    marks_.push_back({centre, centre, size / 2, colour, Mark::Shape::Square});
  }
  void drawSegment(Vec2 from, Vec2 to, float radius, Colour colour) {
    marks_.push_back({from, to, radius, colour, Mark::Shape::Round});
  }
  void clear() { marks_.clear(); }
  const std::vector<Mark>& marks() const { return marks_; }

 private:
  std::vector<Mark> marks_;
};

/// Shows its children only where its stencil has been drawn on, in whatever colour.
class Clip : public Node {
 public:
  Drawing& stencil() { return stencil_; }
  const Drawing& stencil() const { return stencil_; }

 private:
  Drawing stencil_;
};

}  // namespace engine
