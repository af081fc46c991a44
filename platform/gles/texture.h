#pragma once

#include <GLES2/gl2.h>

#include <functional>

#include "engine/ports/graphics.h"
#include "platform/gles/bitmap.h"

namespace platform {

/// A picture or a canvas. Either keeps its top row first. It must not outlive the GL context.
class GlTexture : public engine::Texture {
 public:
  /// A picture, whose bitmap is fetched when it is first drawn.
  GlTexture(engine::Size size, std::function<Bitmap()> fetch) : size_(size), fetch_(std::move(fetch)) {}
  /// A canvas.
  GlTexture(engine::Size size, engine::Filter filter);
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture() override;

  engine::Size size() const override { return size_; }
  std::optional<engine::Box> solidPart() const override { return coverage().solid; }
  const Coverage& coverage() const;
  GLuint name() const { return name_; }
  GLuint framebuffer() const { return framebuffer_; }
  /// From texels of the picture to GL's texture coordinates.
  engine::Transform toCoordinates() const;

 private:
  void upload(const engine::Colour* pixels, engine::Filter filter) const;

  engine::Size size_;
  mutable std::function<Bitmap()> fetch_;
  mutable Coverage coverage_;
  mutable GLuint name_ = 0;
  GLuint framebuffer_ = 0;
};

}  // namespace platform
