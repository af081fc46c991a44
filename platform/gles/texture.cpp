#include "platform/gles/texture.h"

#include <utility>

namespace platform {

GlTexture::GlTexture(engine::Size size, engine::Filter filter)
    : size_(size), coverage_{boxOf(size), {boxOf(size)}, std::nullopt} {
  upload(nullptr, filter);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
}

GlTexture::~GlTexture() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &name_);
}

const Coverage& GlTexture::coverage() const {
  if (fetch_) {
    Bitmap bitmap = std::exchange(fetch_, nullptr)();
    coverage_ = std::move(bitmap.coverage);
    if (!bitmap.pixels.empty()) upload(bitmap.pixels.data(), engine::Filter::Smooth);
  }
  return coverage_;
}

engine::Transform GlTexture::toCoordinates() const {
  const engine::Box& ink = coverage().ink;
  const auto [width, height] = ink.size();
  return {{1 / width, 0}, {0, -1 / height}, {-ink.left / width, ink.top / height}};
}

void GlTexture::upload(const engine::Colour* pixels, engine::Filter filter) const {
  const auto [width, height] = coverage_.ink.size();
  const GLint sampling = filter == engine::Filter::Smooth ? GL_LINEAR : GL_NEAREST;
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, pixels);
}

}  // namespace platform
