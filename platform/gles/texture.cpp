/*
 * Makes the GL texture behind a picture or canvas and makes it again after a lost context. The
 * file keeps a count of lost contexts, and each texture remembers the count its names were made
 * under; `renew` compares the two when the texture is next used. A picture comes back from its
 * fetch function, a canvas from the pixels that `keepCanvases` read. That read must come before
 * the context goes, and `forgetContext` before anything is drawn in the new one.
 */
#include "platform/gles/texture.h"

#include <set>
#include <utility>

namespace platform {
namespace {

unsigned currentContext = 0;
// Holds plain pointers and owns nothing, so the destructor must take each one out again. Canvases
// made with `Keeping::Nothing` never enter.
std::set<const GlTexture*> canvases;

}  // namespace

GlTexture::GlTexture(engine::Size size, engine::Filter filter, GLenum byteOrder, Keeping keeping)
    : size_(size), filter_(filter), byteOrder_(byteOrder), coverage_{boxOf(size), {boxOf(size)}, std::nullopt} {
  upload(nullptr, filter);
  makeFramebuffer();
  if (keeping == Keeping::Pixels) canvases.insert(this);
}

GlTexture::~GlTexture() {
  canvases.erase(this);
  // Names from a lost context may have been handed out again in the new one.
  if (context_ != currentContext) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &name_);
}

void GlTexture::keepCanvases() {
  for (const GlTexture* canvas : canvases) {
    // Its names belong to a lost context, and its copy from that time is still the valid one.
    if (canvas->context_ != currentContext) continue;
    const auto [width, height] = canvas->size_;
    canvas->kept_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_FRAMEBUFFER, canvas->framebuffer_);
    glReadPixels(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGBA, GL_UNSIGNED_BYTE,
                 canvas->kept_.data());
  }
}

void GlTexture::dropKeptCanvases() {
  // One that has not been drawn since an earlier context was lost still needs its copy.
  for (const GlTexture* canvas : canvases) {
    if (canvas->context_ == currentContext) canvas->kept_ = {};
  }
}

void GlTexture::forgetContext() { ++currentContext; }

unsigned GlTexture::contextNow() { return currentContext; }

const Coverage& GlTexture::coverage() const {
  renew();
  // The flag is set as it is tested, so the first fetch happens once; later contexts go through
  // `renew`.
  if (!isCanvas() && !std::exchange(fetched_, true)) {
    Bitmap bitmap = fetch_();
    // Must come before `upload`, which takes the texture's width and height from the ink.
    coverage_ = std::move(bitmap.coverage);
    if (!bitmap.pixels.empty()) upload(bitmap.pixels.data(), engine::Filter::Smooth);
  }
  return coverage_;
}

void GlTexture::renew() const {
  // A picture not yet fetched gets just the new context number here; `coverage` uploads it later.
  if (std::exchange(context_, currentContext) == currentContext) return;
  name_ = 0;
  framebuffer_ = 0;
  if (isCanvas()) {
    // It may be wanted halfway through painting another target, which must stay the target.
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    // They were read in the order of GL_RGBA.
    if (byteOrder_ != GL_RGBA) {
      for (engine::Colour& texel : kept_) std::swap(texel.red, texel.blue);
    }
    // With no copy, null gives the texture its storage but leaves its contents undefined.
    upload(kept_.empty() ? nullptr : kept_.data(), filter_);
    makeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    kept_ = {};
  } else if (fetched_) {
    // The picture's ink is the same as before; only its pixels must go to the graphics chip again.
    const Bitmap bitmap = fetch_();
    if (!bitmap.pixels.empty()) upload(bitmap.pixels.data(), engine::Filter::Smooth);
  }
}

// Top row first, so y is turned over: with ink from left 2 to right 12, x = 2 gives 0 and x = 12
// gives 1, while the ink's top gives 0 and its bottom 1.
engine::Transform GlTexture::toCoordinates() const {
  const engine::Box& ink = coverage().ink;
  const auto [width, height] = ink.size();
  return {{1 / width, 0}, {0, -1 / height}, {-ink.left / width, ink.top / height}};
}

void GlTexture::sampleNearest(bool nearest) const {
  nearest = nearest || filter_ == engine::Filter::Nearest;
  // Spares the GL calls when the sampling is already as wanted.
  if (nearest != sampledNearest_) setSampling(nearest);
}

void GlTexture::setSampling(bool nearest) const {
  sampledNearest_ = nearest;
  const GLint sampling = nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
}

void GlTexture::upload(const engine::Colour* pixels, engine::Filter filter) const {
  const auto [width, height] = coverage_.ink.size();
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  setSampling(filter == engine::Filter::Nearest);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(byteOrder_), static_cast<GLsizei>(width),
               static_cast<GLsizei>(height), 0, byteOrder_, GL_UNSIGNED_BYTE, pixels);
}

void GlTexture::makeFramebuffer() const {
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
}

}  // namespace platform
