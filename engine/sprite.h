#pragma once

#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/ports/graphics.h"

namespace engine {

/// A picture. One that cannot be loaded leaves the sprite empty.
class Sprite : public Node {
 public:
  explicit Sprite(const std::string& picture) { setPicture(picture); }
  explicit Sprite(std::shared_ptr<Texture> texture) { setTexture(std::move(texture)); }

  const std::string& picture() const { return picture_; }
  /// Takes the new picture's size and keeps all else.
  void setPicture(const std::string& picture);
  const Texture* texture() const { return texture_.get(); }

  /// Mirrors the picture left to right, but not the anchor or the box.
  bool isFlipped() const { return flipped_; }
  void setFlipped(bool flipped) { flipped_ = flipped; }
  Colour tint() const { return tint_; }
  void setTint(Colour tint) { tint_ = tint; }

 protected:
  void setTexture(std::shared_ptr<Texture> texture);
  /// A share of the picture's width and height, from the sprite's lower left corner, flipped and tinted.
  Stamp stamp(Scale share = 1) const;

 private:
  void draw(Painter& painter) override;

  std::string picture_;
  std::shared_ptr<Texture> texture_;
  bool flipped_ = false;
  Colour tint_;
};

/// The name of picture `number` of a family such as "Leaf5%dpck.png".
std::string numbered(std::string_view pattern, int number);

/// How a new node differs from a plain one.
struct Look {
  Scale scale{};
  int z = 0;
  Vec2 anchor{0.5, 0.5};
  float rotation = 0;
  bool flipped = false;
  int opacity = 255;
  bool hidden = false;
};

/// Places any node; only sprites can be flipped.
void arrange(Node& node, Vec2 at, const Look& look);

Sprite& addSprite(Node& parent, const std::string& picture, Vec2 at, const Look& look = {});

}  // namespace engine
