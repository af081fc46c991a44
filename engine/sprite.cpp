/*
 * Turns a picture into a stamp, with flip and tint, and offers helpers that create and place
 * nodes. Each change of picture goes through setTexture, which keeps the node's size in step.
 */
#include "engine/sprite.h"

#include "engine/director.h"
#include "engine/painter.h"

namespace engine {

void Sprite::setPicture(const std::string& picture) {
  picture_ = picture;
  setTexture(graphics().loadTexture(picture));
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  setSize(texture_ ? texture_->size() : Size{});
}

Stamp Sprite::stamp(Scale share) const {
  const Box shown = boxOf({size().width * share.x, size().height * share.y});
  if (!flipped_) return {texture(), shown, shown.corners(), tint_};
  const Box mirrored{shown.right, shown.bottom, shown.left, shown.top};
  // Flipped, the left end shows the picture's right end: at a share of 0.3 of 100 texels, texels
  // 70 to 100 land on 30 down to 0.
  return {texture(), shown.moved({size().width - shown.right, 0}), mirrored.corners(), tint_};
}

void Sprite::draw(Painter& painter) { painter.add(stamp()); }

std::string numbered(std::string_view pattern, int number) {
  // The pattern must contain the placeholder, or replace throws std::out_of_range.
  return std::string(pattern).replace(pattern.find("%d"), 2, std::to_string(number));
}

void arrange(Node& node, Vec2 at, const Look& look) {
  node.setPosition(at);
  node.setScale(look.scale);
  node.setZ(look.z);
  node.setAnchor(look.anchor);
  node.setRotation(look.rotation);
  node.setOpacity(look.opacity);
  node.setVisible(!look.hidden);
  // The cast throws std::bad_cast if a flip is asked of a node that is not a sprite.
  if (look.flipped) dynamic_cast<Sprite&>(node).setFlipped(true);
}

Sprite& addSprite(Node& parent, const std::string& picture, Vec2 at, const Look& look) {
  auto& sprite = parent.add<Sprite>(picture);
  arrange(sprite, at, look);
  return sprite;
}

}  // namespace engine
