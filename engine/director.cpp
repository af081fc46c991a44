#include "engine/director.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int mostStepsAtOnce = 5;

Director* current = nullptr;

}  // namespace

Director& director() { return *current; }

Director::Director(Ports ports, Size frameSize) : ports_(ports), audio_(ports.speaker), frameSize_(frameSize) {
  current = this;
}

Director::~Director() { current = nullptr; }

Vec2 Director::fromPixel(Vec2 pixel) const {
  const Size window = windowSize();
  return {pixel.x * window.width / frameSize_.width, window.height - pixel.y * window.height / frameSize_.height};
}

void Director::runScene(std::unique_ptr<Scene> scene) {
  input_.forgetListeners();
  scene_ = std::move(scene);
  nextScene_.reset();
  fadingScene_.reset();
  ++sceneCount_;
}

void Director::replaceScene(std::unique_ptr<Scene> scene, Seconds fade) {
  nextScene_ = std::move(scene);
  nextFade_ = fade;
}

void Director::stopLoop() {
  input_.takeTouchAway();
  input_.touchCancel();
  looping_ = false;
  owed_ = 0s;
}

int Director::advance(Seconds passed) {
  if (!looping_) return 0;
  owed_ = std::min(owed_ + passed, frameInterval_ * mostStepsAtOnce);
  int steps = 0;
  for (; reached(owed_, frameInterval_); owed_ -= frameInterval_, ++steps) step();
  return steps;
}

void Director::deliverInput() {
  // Jobs count their work in moves, so a step has one at most.
  for (bool moved = false; input_.hasEvents() && !(moved && input_.nextIsMove());) {
    moved = moved || input_.nextIsMove();
    input_.deliverNext(fadingScene_ || nextScene_ ? nullptr : scene_.get());
  }
}

void Director::step() {
  if (!looping_ || ended_) return;
  deliverInput();
  if (scene_ && !paused_ && !nextScene_) {
    scene_->advance(frameInterval_);
    faded_ += frameInterval_;
    if (reached(faded_, fade_)) fadingScene_.reset();
  }
  if (nextScene_) {
    std::unique_ptr<Scene> leaving = std::move(scene_);
    runScene(std::move(nextScene_));
    fade_ = nextFade_;
    faded_ = 0s;
    if (fade_ > 0s) fadingScene_ = std::move(leaving);
  }
}

}  // namespace engine
