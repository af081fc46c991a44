#pragma once

#include "engine/node.h"
#include "engine/ports/graphics.h"

namespace engine {

/// A picture taken of other nodes. It starts transparent.
class RenderTexture : public Node {
 public:
  explicit RenderTexture(Size size, Filter filter = Filter::Smooth);

  /// Takes the picture at once: the node and its children, as they lie in their parent's space.
  void capture(Node& node);
  /// Holds the picture upside down: a sprite made from it needs a negative vertical scale.
  const std::shared_ptr<Texture>& texture() const { return canvas_; }

 private:
  void draw(Painter& painter) override;

  std::shared_ptr<Texture> canvas_;
};

}  // namespace engine
