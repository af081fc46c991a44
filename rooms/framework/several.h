/*
 * Keeps references to nodes in the order given and passes one call on to each of them in that
 * order. It owns none of them, so every node must outlive the group, and copying a group only
 * makes a second list of the same nodes.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/sprite.h"

namespace rooms {

// Rooms are written in the engine's words.
using namespace engine;

/// References to a few nodes that are handled alike.
template <std::derived_from<Node> Kind>
class Several {
 public:
  Several() = default;
  Several(std::initializer_list<std::reference_wrapper<Kind>> nodes) : nodes_(nodes) {}
  // Lets a group of a derived kind stand in for one of its base, as when `Sprites` are handed to
  // something that takes `Nodes`.
  template <std::derived_from<Kind> Other>
  Several(const Several<Other>& others) {  // NOLINT(google-explicit-constructor)
    for (Other& node : others) add(node);
  }

  void add(Kind& node) { nodes_.push_back(node); }
  Kind& operator[](std::size_t index) const { return nodes_.at(index); }
  std::size_t size() const { return nodes_.size(); }
  auto begin() const { return nodes_.begin(); }
  auto end() const { return nodes_.end(); }
  // A range that runs past the end throws: of four nodes, `slice(2, 3)` fails when it asks for
  // index 4.
  Several slice(std::size_t first, std::size_t count) const {
    Several some;
    for (std::size_t index = first; index < first + count; ++index) some.add((*this)[index]);
    return some;
  }

  template <std::same_as<Action>... Legs>
  void run(const Legs&... legs) const {
    for (Kind& node : nodes_) node.run(legs...);
  }
  void stopActions() const {
    for (Kind& node : nodes_) node.stopActions();
  }
  void show() const {
    for (Kind& node : nodes_) node.show();
  }
  void hide() const {
    for (Kind& node : nodes_) node.hide();
  }
  void setOpacity(int opacity) const {
    for (Kind& node : nodes_) node.setOpacity(opacity);
  }

 private:
  std::vector<std::reference_wrapper<Kind>> nodes_;
};

using Nodes = Several<Node>;
using Sprites = Several<Sprite>;

}  // namespace rooms
