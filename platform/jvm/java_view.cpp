#include "platform/jvm/java_view.h"

#include <EGL/egl.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <utility>

#include "platform/gles/window_buffer.h"

namespace platform {

JavaView::JavaView(engine::Application& game, std::filesystem::path assets) : game_(game), assets_(std::move(assets)) {}

void JavaView::surfaceCreated(int width, int height) {
  hasSurface_ = true;
  keepWindowBufferThroughSwaps();
  if (runner_) {
    mayHaveLostContext_ = true;
    return fit(width, height);
  }
  if (!std::filesystem::is_directory(assets_)) throw std::runtime_error("no assets folder at " + assets_.string());
  runner_.emplace(game_, assets_, [missing = std::set<std::string>()](const std::string& file) mutable {
    if (missing.insert(file).second) std::clog << "W/assets: cannot load \"" << file << "\"\n";
  });
  fit(width, height);
  runner_->launch();
  // An activity may pause before its first surface comes.
  if (paused_) runner_->setInBackground(true);
}

void JavaView::surfaceChanged(int width, int height) {
  if (runner_) fit(width, height);
}

void JavaView::surfaceLost() {
  keepCanvases();
  hasSurface_ = false;
  // The view will not tell of that finger again, and the game must not wait for it.
  if (std::exchange(finger_, std::nullopt)) runner_->director().input().touchCancel();
}

bool JavaView::drawFrame(std::int64_t nanoseconds) {
  if (!runner_ || !hasSurface_) return true;
  if (runner_->director().hasEnded()) return false;
  if (paused_) return true;
  if (std::exchange(mayHaveLostContext_, false)) runner_->renderer().recoverContext();
  const std::int64_t passed = lastFrame_ ? std::max<std::int64_t>(nanoseconds - *lastFrame_, 0) : 0;
  lastFrame_ = nanoseconds;
  runner_->advance(std::chrono::nanoseconds(passed));
  // A view shows whatever is in its buffer after each frame, so each frame is drawn whether or not time went on.
  runner_->draw();
  return !runner_->director().hasEnded();
}

void JavaView::touch(Touch phase, int pointer, engine::Vec2 pixel) {
  if (!isListening()) return;
  engine::Input& input = runner_->director().input();
  if (phase == Touch::Began) {
    if (finger_) return;
    finger_ = pointer;
    return input.touchDown(designPoint(area_, pixel));
  }
  if (finger_ != pointer) return;
  switch (phase) {
    case Touch::Moved: return input.touchMove(designPoint(area_, pixel));
    case Touch::Ended: input.touchUp(); break;
    case Touch::Cancelled: input.touchCancel(); break;
    case Touch::Began: break;
  }
  finger_.reset();
}

void JavaView::keyReleased(int key) {
  if (isListening() && key == backKey) runner_->director().input().keyReleased();
}

void JavaView::setPaused(bool paused) {
  if (paused) keepCanvases();
  paused_ = paused;
  finger_.reset();
  lastFrame_.reset();
  if (runner_) runner_->setInBackground(paused);
}

void JavaView::keepCanvases() {
  // Without a current context there would be nothing to read, and what was kept before would be lost.
  if (!runner_ || !hasSurface_ || eglGetCurrentContext() == EGL_NO_CONTEXT) return;
  runner_->renderer().keepCanvases();
  mayHaveLostContext_ = true;
}

void JavaView::fit(int width, int height) {
  area_ = {0, 0, std::max(width, 1), std::max(height, 1)};
  runner_->fit(area_);
}

}  // namespace platform
