#pragma once

#include "engine/shader.h"

namespace app {

/// A picture whose colours are turned about the grey axis. It follows its opacity but ignores its tint.
class SpriteWithHue : public engine::ShadedSprite {
 public:
  /// Null if the picture cannot be loaded.
  static std::unique_ptr<SpriteWithHue> create(const std::string& picture);

  explicit SpriteWithHue(const std::string& picture);

  /// In radians: a third of a turn makes red green, green blue and blue red.
  void setHue(float hue) { hue_ = hue; }

  engine::Uniforms uniforms() const override;

 private:
  float hue_ = 0;
};

}  // namespace app
