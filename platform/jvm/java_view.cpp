#include "platform/jvm/java_view.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <set>
#include <utility>

#include "platform/gles/window_buffer.h"

namespace platform {
namespace {

bool isContextCurrent() { return eglGetCurrentContext() != EGL_NO_CONTEXT; }

/// The game draws on framebuffers of its own and on the screen's; the host may draw, clear or read in the context
/// between its calls, and must find there what it had bound.
class FramebufferLeftAsFound {
 public:
  FramebufferLeftAsFound() {
    if (found_) glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
  }
  FramebufferLeftAsFound(const FramebufferLeftAsFound&) = delete;
  FramebufferLeftAsFound& operator=(const FramebufferLeftAsFound&) = delete;
  ~FramebufferLeftAsFound() {
    if (found_) glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
  }

 private:
  bool found_ = isContextCurrent();
  GLint framebuffer_ = 0;
};

/// The renderer may keep a picture of the whole screen, and paints it through a viewport.
void checkSurface(const std::string& call, int width, int height) {
  if (!isContextCurrent()) {
    throw std::runtime_error("no GL context is current: call " + call +
                             " on the drawing thread, with the surface's GL context current there");
  }
  const std::string size = "a surface of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
  if (width < 0 || height < 0) throw std::runtime_error(size + " cannot be: a side is less than 0");
  GLint texture = 0;
  std::array<GLint, 2> viewport{};
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport.data());
  const GLint most = std::min({texture, viewport[0], viewport[1]});
  if (width > most || height > most) {
    throw std::runtime_error(size + " is larger than the GL context can hold, which is " + std::to_string(most) +
                             " on a side");
  }
}

}  // namespace

JavaView::JavaView(engine::Application& game, std::filesystem::path assets) : game_(game), assets_(std::move(assets)) {}

void JavaView::surfaceCreated(int width, int height) {
  const FramebufferLeftAsFound kept;
  checkSurface("onSurfaceCreated", width, height);
  if (!runner_) {
    startsAtFirstSize_ = true;
    hasEnded_ = false;
  }
  takeSurface(width, height);
}

void JavaView::surfaceChanged(int width, int height) {
  const FramebufferLeftAsFound kept;
  checkSurface("onSurfaceChanged", width, height);
  // The game starts only from a created surface.
  if (!runner_ && !startsAtFirstSize_ && !hasEnded_) {
    throw std::runtime_error("no surface has been created: call onSurfaceCreated before onSurfaceChanged");
  }
  takeSurface(width, height);
}

void JavaView::takeSurface(int width, int height) {
  // Whichever call tells of it: a context lost without a pause, as when the graphics chip is reset, may come back
  // told of by a new size alone, and hold nothing of the game.
  if (runner_) mayHaveLostContext_ = true;
  keepWindowBufferThroughSwaps();
  hasSurface_ = width > 0 && height > 0;
  if (hasSurface_ && runner_) {
    // A new surface holds nothing of the game yet, even where nothing has changed.
    runner_->renderer().repaintAll();
    fit(width, height);
  } else if (hasSurface_ && startsAtFirstSize_) {
    // Not before: the game measures the screen as it starts.
    try {
      start();
    } catch (const std::exception& refusal) {
      cannotStart_ = refusal.what();
      throw;
    }
    cannotStart_.reset();
    startsAtFirstSize_ = false;
    fit(width, height);
    runner_->launch();
    // An activity may pause before its first surface comes.
    if (paused_) runner_->setInBackground(true);
  }
  listen();
}

void JavaView::surfaceLost() {
  const FramebufferLeftAsFound kept;
  keepCanvases();
  hasSurface_ = false;
  listen();
}

bool JavaView::drawFrame(std::int64_t nanoseconds) {
  frameChanged_ = false;
  if (hasEnded_) return false;
  // A host that goes on drawing would otherwise show nothing for good, and never hear why.
  if (cannotStart_) {
    throw std::runtime_error("the game cannot run, since its first surface was refused: " + *cannotStart_);
  }
  // Even a frame that would draw nothing: a host that draws from the wrong thread hears of it at once.
  if (!isContextCurrent()) {
    // The host may show whatever its buffer then holds.
    if (runner_) runner_->renderer().repaintAll();
    throw std::runtime_error(
        "no GL context is current, so the frame is not drawn: call onDrawFrame on the drawing thread, with the "
        "surface's GL context current there");
  }
  if (!runner_ || !hasSurface_ || paused_) return true;
  const FramebufferLeftAsFound kept;
  if (std::exchange(mayHaveLostContext_, false)) runner_->renderer().recoverContext();
  inbox_.deliver(runner_->director().input(), [this](engine::Vec2 pixel) { return designPoint(area_, pixel); });
  const std::int64_t passed = lastFrame_ ? std::max<std::int64_t>(nanoseconds - *lastFrame_, 0) : 0;
  lastFrame_ = nanoseconds;
  runner_->advance(std::chrono::nanoseconds(passed));
  if (runner_->director().hasEnded()) {
    // Now, while the context that holds its pictures is current; and the music stops with it.
    runner_.reset();
    hasEnded_ = true;
    listen();
    return false;
  }
  // Drawn whether or not time went on, since a host that swaps every frame shows whatever its buffer then holds.
  frameChanged_ = runner_->draw(swap_);
  return true;
}

void JavaView::setPaused(bool paused) {
  const FramebufferLeftAsFound kept;
  // What the child has painted lives only in the context until the pause reads it back.
  const bool paintingStaysInContext = paused && !paused_ && runner_ && hasSurface_ && !isContextCurrent();
  paused_ = paused;
  lastFrame_.reset();
  listen();
  if (!runner_) return;
  runner_->setInBackground(paused);
  if (paintingStaysInContext) {
    throw std::runtime_error(
        "no GL context is current, so the game has paused but cannot keep what the child has painted if the context "
        "goes: call onPause on the drawing thread while its context is still current, as through the view's "
        "queueEvent before its own onPause");
  }
  if (paused) keepCanvases();
}

void JavaView::keepCanvases() {
  // Without a current context there would be nothing to read, and what was kept before would be lost.
  if (!runner_ || !hasSurface_ || !isContextCurrent()) return;
  runner_->renderer().keepCanvases();
  mayHaveLostContext_ = true;
}

void JavaView::listen() {
  const bool listening = runner_ && hasSurface_ && !paused_;
  // The view will tell no more of a finger that was down, and the game must not wait for it.
  if (inbox_.setListening(listening) && !listening && runner_) runner_->director().input().touchCancel();
}

void JavaView::start() {
  if (!std::filesystem::is_directory(assets_)) {
    throw std::runtime_error("no assets folder at " + assets_.string() +
                             ": put the build's assets folder there, and call onSurfaceCreated or onSurfaceChanged "
                             "again");
  }
  runner_.emplace(game_, assets_, [missing = std::set<std::string>()](const std::string& file) mutable {
    if (missing.insert(file).second) std::clog << "W/assets: cannot load \"" << file << "\"\n";
  });
  lastFrame_.reset();
}

void JavaView::fit(int width, int height) {
  area_ = {0, 0, width, height};
  runner_->fit(area_);
}

}  // namespace platform
