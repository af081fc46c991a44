/*
 * Shares shader programs by name and draws sprites with them.
 */
#include "engine/shader.h"

#include "engine/painter.h"

namespace engine {

std::shared_ptr<const ShaderProgram> ShaderCache::find(const std::string& name) const {
  const auto found = programs_.find(name);
  return found == programs_.end() ? nullptr : found->second;
}

std::shared_ptr<const ShaderProgram> ShaderCache::add(const std::string& name, std::string fragmentSource) {
  // Replacing a name leaves the holders of the former program unaffected.
  return programs_[name] = std::make_shared<const ShaderProgram>(ShaderProgram{std::move(fragmentSource)});
}

void ShadedSprite::draw(Painter& painter) {
  shading_.uniforms = uniforms();
  Stamp shaded = stamp();
  // The stamp only borrows the shading, so the sprite must outlive the stamps.
  shaded.shading = &shading_;
  painter.add(shaded);
}

}  // namespace engine
