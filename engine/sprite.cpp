#include "engine/sprite.h"

#include "engine/director.h"

namespace engine {

void Sprite::setPicture(const std::string& picture) {
  picture_ = picture;
  setTexture(graphics().loadTexture(picture));
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  setSize(texture_ ? texture_->size() : Size{});
}

void arrange(Node& node, Vec2 at, const Look& look) {
  node.setPosition(at);
  node.setScale(look.scale);
  node.setZ(look.z);
  node.setAnchor(look.anchor);
  node.setRotation(look.rotation);
  node.setOpacity(look.opacity);
  node.setVisible(!look.hidden);
  if (look.flipped) dynamic_cast<Sprite&>(node).setFlipped(true);
}

Sprite& addSprite(Node& parent, const std::string& picture, Vec2 at, const Look& look) {
  auto& sprite = parent.add<Sprite>(picture);
  arrange(sprite, at, look);
  return sprite;
}

}  // namespace engine
