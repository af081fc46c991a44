/*
 * Keeps the tree of nodes, their placing and their running actions. Children are sorted only when
 * asked for after a change, and both stepping and drawing walk them in that order. A step first
 * collects the work of the whole tree and then performs it, while stopped actions stay listed
 * until the next collection.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/painter.h"

namespace engine {

struct Node::Running {
  Performance performance;
  Action action;
  const void* tag;
  Action::Play play{};
  Seconds elapsed{0};

  void advance(Seconds step) {
    if (performance.stopped || performance.node.paused_) return;
    elapsed += step;
    const bool ends = reached(elapsed, action.duration());
    // The last call gets exactly the full duration, however far the step overshoots.
    play(ends ? action.duration() : elapsed);
    if (ends) performance.stopped = true;
  }
};

Node::Node() = default;
Node::~Node() = default;

void Node::adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  // Children are never taken out, so the size is a rising number that keeps equal z in order of
  // adding, which the sort alone would not.
  child->arrival_ = children_.size();
  children_.push_back(std::move(child));
  sorted_ = false;
}

const std::vector<std::unique_ptr<Node>>& Node::children() const {
  if (!sorted_) {
    std::ranges::sort(children_, {}, [](const auto& child) { return std::pair(child->z_, child->arrival_); });
    sorted_ = true;
  }
  return children_;
}

void Node::setZ(int z) {
  z_ = z;
  if (parent_ != nullptr) parent_->sorted_ = false;
}

void Node::setOpacity(double opacity) { opacity_ = static_cast<int>(std::clamp(opacity, 0.0, 255.0)); }

int Node::displayedOpacity() const {
  const bool inherits = parent_ != nullptr && parent_->passesOpacityDown_;
  // Half of half: 128 under a parent at 128 gives 128 * 128 / 255 = 64, rounded down.
  return inherits ? opacity_ * parent_->displayedOpacity() / 255 : opacity_;
}

Transform Node::toParent() const {
  const Transform turn = turning(rotation_);
  Transform transform{turn.xAxis * scale_.x, turn.yAxis * scale_.y, {}};
  const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  // Moves the pivot onto the position. Placed by corner, the pivot goes to where it would be
  // unscaled and unturned: a 100 by 40 node at (0, 0), scaled by 2 about its middle, keeps that
  // middle at (50, 20).
  transform.origin = position_ + ((placedByCorner_ ? pivot : Vec2{}) - transform.apply(pivot));
  return transform;
}

Transform Node::toScreen() const { return parent_ == nullptr ? toParent() : parent_->toScreen() * toParent(); }

void Node::drawWithChildren(Painter& painter) { painter.drawFamily(*this); }

void Node::run(const Action& action) { runTagged(nullptr, action); }

void Node::runTagged(const void* tag, const Action& action) {
  actions_.push_back(std::make_unique<Running>(Running{{*this}, action, tag}));
  Running& running = *actions_.back();
  // Started only once it is in the list, since the action is handed the performance it will keep
  // using. The list holds pointers, so that address stays good as the list grows.
  running.play = action.start(running.performance);
}

// Stopping only marks an action, because it may be the very one whose callback is running.
void Node::stopActions() {
  for (const auto& running : actions_) running->performance.stopped = true;
}

void Node::stopActions(const void* tag) {
  for (const auto& running : actions_) {
    if (running->tag == tag) running->performance.stopped = true;
  }
}

bool Node::isRunning() const {
  return std::ranges::any_of(actions_, [](const auto& running) { return !running->performance.stopped; });
}

bool Node::isRunning(const void* tag) const {
  return std::ranges::any_of(
      actions_, [tag](const auto& running) { return running->tag == tag && !running->performance.stopped; });
}

void Node::collectBusy(std::vector<Running*>& actions, std::vector<Node*>& updating) {
  // The one place where actions are removed. It runs before any callback of the step, so the
  // pointers collected next stay valid throughout it.
  std::erase_if(actions_, [](const auto& running) { return running->performance.stopped; });
  for (const auto& running : actions_) actions.push_back(running.get());
  if (updating_) updating.push_back(this);
  for (const auto& child : children()) child->collectBusy(actions, updating);
}

void Node::advance(Seconds step) {
  // Collected first, so that callbacks can change the tree and what they start waits for the next step.
  std::vector<Running*> actions;
  std::vector<Node*> updating;
  collectBusy(actions, updating);
  // Three full passes, so an update sees what the actions of the whole tree have done. An action
  // stopped earlier in the step is skipped by its own check.
  for (Node* node : updating) node->beginStep(step);
  for (Running* running : actions) running->advance(step);
  for (Node* node : updating) node->update(step);
}

namespace {

void collectInTreeOrder(Node& node, std::vector<Node*>& nodes) {
  const auto& children = node.children();
  auto child = children.begin();
  for (; child != children.end() && (*child)->z() < 0; ++child) collectInTreeOrder(**child, nodes);
  nodes.push_back(&node);
  for (; child != children.end(); ++child) collectInTreeOrder(**child, nodes);
}

}  // namespace

std::vector<Node*> drawingOrder(Node& root) {
  std::vector<Node*> nodes;
  collectInTreeOrder(root, nodes);
  // Must be stable, so that nodes of equal global z keep their tree order.
  std::ranges::stable_sort(nodes, {}, &Node::globalZ);
  return nodes;
}

}  // namespace engine
