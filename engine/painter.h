#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/ports/graphics.h"

namespace engine {

inline constexpr Colour transparent{0, 0, 0, 0};

/// A part of a texture, lying where it is in the texture.
Stamp stampOf(const Texture* texture, const Box& part);
/// The whole of a texture, stretched over a box.
Stamp stampOver(const Texture& texture, const Box& box);

/// Walks a tree of nodes and collects what can be seen of it.
class Painter {
 public:
  /// The stamps that show a tree on a target of the given size, from the lowest to the topmost. `view` maps the space
  /// of the root's parent to the target.
  static std::vector<Stamp> stampsOf(Node& root, Size target, const Transform& view = {});

  /// Takes a stamp in the space of the node that is being drawn, and gives it that node's opacity.
  void add(Stamp stamp);
  /// Draws a node and its children, each at its place in the order.
  void drawFamily(Node& node);
  /// Likewise, but only where a canvas is painted that lies at `corner` in the node's space.
  void drawFamilyThrough(Node& node, const Texture& canvas, Vec2 corner);
  /// The stamps of a node's children, in its own space, for a node that shows them in a way of its own.
  static std::vector<Stamp> stampsInside(Node& node, Size target);

 private:
  struct Entry {
    int globalZ;
    Stamp stamp;
  };
  struct Place {
    const Node* node;
    Transform toTarget;
    std::optional<Mask> mask;
  };

  Painter(Size target, const Transform& view) : target_(boxOf(target)), place_{nullptr, view, {}} {}

  void visit(Node& node);
  std::vector<Stamp> finish();

  Box target_;
  Place place_;
  std::vector<Entry> entries_;
};

}  // namespace engine
