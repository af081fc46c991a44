#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/actions.h"
#include "engine/geometry.h"
#include "engine/touch.h"

namespace engine {

class Painter;

/// Anything in a scene. A parent owns its children for as long as it lives, so references to them stay good.
class Node {
 public:
  Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  template <std::derived_from<Node> Kind>
  Kind& add(std::unique_ptr<Kind> child) {
    Kind& added = *child;
    adopt(std::move(child));
    return added;
  }
  template <std::derived_from<Node> Kind, class... Arguments>
  Kind& add(Arguments&&... arguments) {
    return add(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
  }
  Node* parent() const { return parent_; }
  /// In drawing order: by z, then in the order of adding. Those below z 0 are drawn before their parent.
  const std::vector<std::unique_ptr<Node>>& children() const;

  /// Where the anchor is, measured from the lower left corner of the parent.
  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  /// The point to place, scale and turn about, as a share of the size.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Size size() const { return size_; }
  Scale scale() const { return scale_; }
  void setScale(Scale scale) { scale_ = scale; }
  /// Degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  int z() const { return z_; }
  void setZ(int z);
  /// Sorts across the whole tree before z does. Children do not inherit it.
  int globalZ() const { return globalZ_; }
  void setGlobalZ(int z) { globalZ_ = z; }

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  int opacity() const { return opacity_; }
  /// Truncates to a byte.
  void setOpacity(double opacity);
  /// The opacity that is drawn: its own, lessened by a parent that passes its opacity down.
  int displayedOpacity() const;
  void passOpacityDown() { passesOpacityDown_ = true; }

  Transform toParent() const;
  Transform toScreen() const;
  Vec2 fromScreen(Vec2 point) const { return toScreen().inverse().apply(point); }
  /// In the parent's space, whether the node is visible or not.
  Box box() const { return toParent().bounds(size_); }
  bool contains(Vec2 point) const { return box().contains(point); }
  bool meets(const Node& other) const { return box().intersects(other.box()); }

  /// Starts an action beside those already running. It first moves in the coming step.
  void run(const Action& action);
  template <std::same_as<Action>... More>
  void run(const Action& first, const Action& second, const More&... more) {
    run(sequence(first, second, more...));
  }
  /// Starts an action that `stopActions(tag)` can stop apart from the others.
  void runTagged(const void* tag, const Action& action);
  void stopActions();
  void stopActions(const void* tag);
  bool isRunning() const;
  bool isRunning(const void* tag) const;
  void pauseActions() { paused_ = true; }
  void resumeActions() { paused_ = false; }

  Touches touches() const { return touches_; }
  void listenToTouches(Touches touches = Touches::Shared) { touches_ = touches; }
  /// Returns whether the node claims the touch, and so hears how it moves and ends.
  virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
  virtual void onTouchMoved(const Touch& /*touch*/) {}
  virtual void onTouchEnded(const Touch& /*touch*/) {}
  bool listensToKeys() const { return listensToKeys_; }
  void listenToKeys() { listensToKeys_ = true; }
  virtual void onKeyReleased() {}

  /// Lets time pass for this node and all below it: first the actions, then whatever else the nodes do.
  void advance(Seconds step);

 protected:
  void setSize(Size size) { size_ = size; }
  void placeByCorner() { placedByCorner_ = true; }
  /// Asks for `beginStep` before the actions of every step, and for `update` after them.
  void setUpdating(bool updating) { updating_ = updating; }
  virtual void beginStep(Seconds /*step*/) {}
  virtual void update(Seconds /*step*/) {}
  /// Hands the painter what the node itself looks like, in its own space.
  virtual void draw(Painter& /*painter*/) {}
  /// For a node that changes how its children look.
  virtual void drawWithChildren(Painter& painter);

 private:
  friend class Painter;
  struct Running;

  void adopt(std::unique_ptr<Node> child);
  void collectBusy(std::vector<Running*>& actions, std::vector<Node*>& updating);

  Node* parent_ = nullptr;
  mutable std::vector<std::unique_ptr<Node>> children_;
  mutable bool sorted_ = true;
  std::size_t arrival_ = 0;
  std::vector<std::unique_ptr<Running>> actions_;

  Vec2 position_;
  Vec2 anchor_{0.5, 0.5};
  Size size_;
  Scale scale_;
  float rotation_ = 0;
  int z_ = 0;
  int globalZ_ = 0;
  int opacity_ = 255;
  Touches touches_ = Touches::Ignored;
  bool visible_ = true;
  bool passesOpacityDown_ = false;
  bool placedByCorner_ = false;
  bool paused_ = false;
  bool updating_ = false;
  bool listensToKeys_ = false;
};

/// A tree's nodes, hidden ones too, from the one drawn first to the one drawn last.
std::vector<Node*> drawingOrder(Node& root);

}  // namespace engine
