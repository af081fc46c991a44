#pragma once

#include "engine/ports/shading.h"
#include "engine/sprite.h"

namespace engine {

/// Lets nodes share programs by name. The director has the one that the game uses.
class ShaderCache {
 public:
  /// Null if no program has that name.
  std::shared_ptr<const ShaderProgram> find(const std::string& name) const;
  std::shared_ptr<const ShaderProgram> add(const std::string& name, std::string fragmentSource);

 private:
  std::map<std::string, std::shared_ptr<const ShaderProgram>> programs_;
};

/// A sprite that is drawn by a program of its own. A clip does not mask it.
class ShadedSprite : public Sprite {
 public:
  ShadedSprite(const std::string& picture, std::shared_ptr<const ShaderProgram> program)
      : Sprite(picture), shading_{std::move(program), {}} {}

  const ShaderProgram& program() const { return *shading_.program; }
  /// Asked each time the sprite is drawn, so the values never lag behind its opacity or anything else.
  virtual Uniforms uniforms() const = 0;

 private:
  void draw(Painter& painter) override;

  Shading shading_;
};

}  // namespace engine
