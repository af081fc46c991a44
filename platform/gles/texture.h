#pragma once

#include <GLES2/gl2.h>

#include <atomic>
#include <functional>

#include "engine/ports/graphics.h"
#include "platform/gles/bitmap.h"

namespace platform {

/// A picture or a canvas. Either keeps its top row first. It must not outlive the GL context, unless that context is
/// lost with everything in it; then it is made again in the next one when it is next drawn.
class GlTexture : public engine::Texture {
 public:
  /// A picture, whose bitmap is fetched when it is first drawn, and again in each new context.
  GlTexture(engine::Size size, std::function<Bitmap()> fetch) : size_(size), fetch_(std::move(fetch)) {}
  /// Whether a canvas's pixels must outlive its context, or whoever paints it paints all of it again in a new one.
  enum class Keeping { Pixels, Nothing };
  /// A canvas, whose texels lie in memory in the given order of bytes: GL_RGBA, or GL_BGRA_EXT where the context
  /// has it.
  GlTexture(engine::Size size, engine::Filter filter, GLenum byteOrder = GL_RGBA, Keeping keeping = Keeping::Pixels);
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture() override;

  /// Reads every canvas that keeps its pixels back while the context is current, so that it can be made again as it is.
  static void keepCanvases();
  /// Lets go of what `keepCanvases` read.
  static void dropKeptCanvases();
  /// The context has been lost, and a new one is current.
  static void forgetContext();

  engine::Size size() const override { return size_; }
  std::optional<engine::Box> solidPart() const override { return coverage().solid; }
  const Coverage& coverage() const;
  /// Never the same for two textures, not even once one of them is gone.
  std::uint64_t serial() const { return serial_; }
  GLuint name() const {
    renew();
    return name_;
  }
  GLuint framebuffer() const {
    renew();
    return framebuffer_;
  }
  /// From texels of the picture to GL's texture coordinates.
  engine::Transform toCoordinates() const;
  /// Takes each texel as it is, or smooths between neighbours as the texture's filter says; for the texture that is
  /// bound. Where texels fall on pixels one for one, both look the same, and taking them as they are is quicker.
  void sampleNearest(bool nearest) const;

 private:
  static inline std::atomic<std::uint64_t> made = 0;

  /// Counts the contexts that have been lost.
  static unsigned contextNow();

  bool isCanvas() const { return !fetch_; }
  /// Makes the texture again if it was made in a context that has been lost.
  void renew() const;
  void upload(const engine::Colour* pixels, engine::Filter filter) const;
  void setSampling(bool nearest) const;
  void makeFramebuffer() const;

  std::uint64_t serial_ = ++made;
  engine::Size size_;
  std::function<Bitmap()> fetch_;
  engine::Filter filter_ = engine::Filter::Smooth;
  GLenum byteOrder_ = GL_RGBA;
  mutable Coverage coverage_;
  mutable bool fetched_ = false;
  mutable bool sampledNearest_ = false;
  mutable GLuint name_ = 0;
  mutable GLuint framebuffer_ = 0;
  mutable unsigned context_ = contextNow();     ///< the one that the names belong to
  mutable std::vector<engine::Colour> kept_{};  ///< a canvas's pixels, read back
};

}  // namespace platform
