/*
 * Walks the node tree depth first and turns what the nodes draw into stamps in target space. The
 * current place carries the node, its transform and its mask: visiting sets it before a node draws
 * and puts it back afterwards, and adding a stamp reads it. After the walk the stamps are put in
 * order and the hidden ones dropped.
 */
#include "engine/painter.h"

#include <algorithm>

namespace engine {
Stamp stampOf(const Texture* texture, const Box& part) { return {texture, part, part.corners()}; }

Stamp stampOver(const Texture& texture, const Box& box) { return {&texture, boxOf(texture.size()), box.corners()}; }

std::vector<Stamp> Painter::stampsOf(Node& root, Size target, const Transform& view) {
  Painter painter(target, view);
  painter.visit(root);
  return painter.finish();
}

std::vector<Stamp> Painter::stampsInside(Node& node, Size target) {
  Painter painter(target, {});
  for (const auto& child : node.children()) painter.visit(*child);
  return painter.finish();
}

void Painter::visit(Node& node) {
  if (!node.isVisible()) return;
  const Place outer = place_;
  place_ = {&node, outer.toTarget * node.toParent(), outer.mask};
  // A transform that flattens everything has no inverse, which a mask would need, so the whole
  // branch is skipped.
  if (place_.toTarget.determinant() != 0) node.drawWithChildren(*this);
  place_ = outer;
}

void Painter::drawFamily(Node& node) {
  const auto& children = node.children();
  auto child = children.begin();
  // Stops at the first child whose z is not negative, so the children must already be in rising z.
  for (; child != children.end() && (*child)->z() < 0; ++child) visit(**child);
  if (node.displayedOpacity() > 0) node.draw(*this);
  for (; child != children.end(); ++child) visit(**child);
}

void Painter::drawFamilyThrough(Node& node, const Texture& canvas, Vec2 corner) {
  place_.mask = Mask{&canvas, (place_.toTarget * Transform{.origin = corner}).inverse()};
  drawFamily(node);
}

void Painter::add(Stamp stamp) {
  // Whole-number division rounds down: alpha 128 at opacity 128 becomes 64.
  stamp.colour.alpha = static_cast<std::uint8_t>(stamp.colour.alpha * place_.node->displayedOpacity() / 255);
  if (stamp.texture == nullptr || stamp.colour.alpha == 0 || stamp.part.area() == 0) return;
  for (Vec2& corner : stamp.corners) corner = place_.toTarget.apply(corner);
  stamp.mask = place_.mask;
  if (stamp.bounds().intersects(target_)) entries_.push_back({place_.node->globalZ(), stamp});
}

std::vector<Stamp> Painter::finish() {
  // Stable, so that stamps of equal globalZ keep the order of the walk.
  std::ranges::stable_sort(entries_, {}, &Entry::globalZ);
  // From the top down, leaving out what lies wholly under the largest solid picture so far.
  std::ranges::reverse(entries_);
  std::vector<Stamp> stamps;
  stamps.reserve(entries_.size());
  Box covered;
  for (const Entry& entry : entries_) {
    const Box shown = overlap(entry.stamp.bounds(), target_);
    if (unite(covered, shown) == covered) continue;
    stamps.push_back(entry.stamp);
    const Box cover = overlap(entry.stamp.cover().value_or(Box{}), target_);
    // Only one box is remembered, so two solid pictures side by side do not count as one cover.
    if (cover.area() > covered.area()) covered = cover;
  }
  std::ranges::reverse(stamps);
  return stamps;
}

}  // namespace engine
