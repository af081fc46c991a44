/*
 * Paints marks on a canvas that is kept between frames, adding only those that are new since the
 * last time. Each added mark widens the marked box; the next draw grows the canvas to cover it and
 * then paints from the painted count onwards. A clip uses its stencil's canvas as the mask for its
 * children.
 */
#include "engine/drawing.h"

#include <cmath>

#include "engine/director.h"
#include "engine/painter.h"

namespace engine {
namespace {

/// A mask repeats its outermost texels for ever, so they must stay clear.
constexpr float margin = 2;
// Growing in whole steps spares a new canvas for each small extension.
constexpr float growthStep = 128;
/// Reaches well past the screen on every side, and fits any graphics chip.
constexpr Box largestCanvas{-640, -512, 1408, 1536};

Box roundedOutward(const Box& box) {
  const auto down = [](float edge) { return std::floor(edge / growthStep) * growthStep; };
  // Negating twice turns rounding down into rounding up: a right edge of 130 becomes 256.
  return {down(box.left), down(box.bottom), -down(-box.right), -down(-box.top)};
}

}  // namespace

void Drawing::addMark(const Mark& mark) {
  const Box reach = boxBetween(mark.from, mark.to).grown(mark.radius + margin);
  marked_ = marks_.empty() ? reach : unite(marked_, reach);
  marks_.push_back(mark);
}

void Drawing::clear() {
  marks_.clear();
  painted_ = 0;
}

void Drawing::growCanvas() {
  const Box wanted = overlap(roundedOutward(canvas_ ? unite(canvasBox_, marked_) : marked_), largestCanvas);
  if (canvas_ && wanted == canvasBox_) return;
  std::shared_ptr<Texture> larger = graphics().makeCanvas(wanted.size(), Filter::Smooth);
  // The old canvas is copied to its place in the larger one, so earlier marks need no repainting.
  if (painted_ > 0) {
    const Stamp old = stampOver(*canvas_, canvasBox_.moved({-wanted.left, -wanted.bottom}));
    graphics().paintCanvas(*larger, transparent, {&old, 1});
  }
  canvas_ = std::move(larger);
  canvasBox_ = wanted;
}

void Drawing::updateCanvas(std::optional<Colour> colour) {
  if (painted_ == marks_.size()) return;
  growCanvas();
  // Clearing keeps the canvas, so the old marks are wiped here, before the first new one.
  if (painted_ == 0) graphics().paintCanvas(*canvas_, transparent, {});
  std::vector<Mark> fresh(marks_.begin() + static_cast<std::ptrdiff_t>(painted_), marks_.end());
  for (Mark& mark : fresh) {
    mark.from = mark.from - canvasCorner();
    mark.to = mark.to - canvasCorner();
    mark.colour = colour.value_or(mark.colour);
  }
  graphics().addMarks(*canvas_, fresh);
  painted_ = marks_.size();
}

void Drawing::draw(Painter& painter) {
  if (marks_.empty()) return;
  updateCanvas(std::nullopt);
  // Marks can lie beyond the largest canvas, where there is nothing to show.
  const Box shown = overlap(marked_, canvasBox_);
  painter.add({canvas_.get(), shown.moved(-canvasCorner()), shown.corners()});
}

void Clip::drawWithChildren(Painter& painter) {
  if (stencil_.marks().empty()) return;
  stencil_.updateCanvas(Colour{});
  painter.drawFamilyThrough(*this, *stencil_.canvas_, stencil_.canvasCorner());
}

}  // namespace engine
