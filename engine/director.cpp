#include "engine/director.h"

#include <algorithm>
#include <utility>

#include "engine/painter.h"

namespace engine {
namespace {

constexpr int mostStepsAtOnce = 5;
constexpr int stepsBetweenIdleChecks = 60;

Director* current = nullptr;

}  // namespace

Director& director() { return *current; }

Director::Director(Ports ports, Size frameSize) : ports_(ports), audio_(ports.speaker), frameSize_(frameSize) {
  current = this;
}

Director::~Director() {
  // Nodes may still call on the director as they go.
  nextScene_.reset();
  fadingScene_.reset();
  scene_.reset();
  current = nullptr;
}

Vec2 Director::fromPixel(Vec2 pixel) const {
  const Size window = windowSize();
  return {pixel.x * window.width / frameSize_.width, window.height - pixel.y * window.height / frameSize_.height};
}

void Director::runScene(std::unique_ptr<Scene> scene) {
  putOnScreen(std::move(scene));
  endFade();
}

void Director::putOnScreen(std::unique_ptr<Scene> scene) {
  input_.forgetListeners();
  scene_ = std::move(scene);
  nextScene_.reset();
  ++sceneCount_;
  ports_.speaker.releaseUnused();
}

void Director::endFade() {
  fading_ = false;
  fadingScene_.reset();
  fadingPicture_.reset();
  ports_.graphics.releaseUnused();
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
    input_.deliverNext(fading_ || nextScene_ ? nullptr : scene_.get());
  }
}

void Director::playScene() {
  deliverInput();
  if (scene_ && !paused_ && !nextScene_) {
    scene_->advance(frameInterval_);
    faded_ += frameInterval_;
    if (fading_ && reached(faded_, fade_)) endFade();
  }
}

void Director::step() {
  if (!looping_ || ended_) return;
  try {
    playScene();
  } catch (const std::exception& error) {
    if (!recovery_ || !recovery_(error)) throw;
  }
  idleCheckDue_ = idleCheckDue_ || ++stepsSinceIdleCheck_ % stepsBetweenIdleChecks == 0;
  if (nextScene_) {
    fadingScene_ = std::move(scene_);
    fading_ = fadingScene_ != nullptr;
    fadingPicture_.reset();
    putOnScreen(std::move(nextScene_));
    fade_ = nextFade_;
    faded_ = 0s;
    if (fade_ <= 0s) endFade();
  }
}

void Director::draw() {
  const Size window = windowSize();
  // The leaving scene stands still, so one picture of it serves for the whole fade; then it can go, and with it the
  // pictures that only it showed, before those of the new scene reach the graphics chip.
  if (fading_ && !fadingPicture_) {
    fadingPicture_ = ports_.graphics.makeCanvas(window, Filter::Smooth);
    ports_.graphics.paintCanvas(*fadingPicture_, {0, 0, 0}, Painter::stampsOf(*fadingScene_, window));
    fadingScene_.reset();
    ports_.graphics.releaseUnused();
  }
  std::vector<Stamp> stamps;
  if (scene_) stamps = Painter::stampsOf(*scene_, window);
  if (fading_) {
    stamps.push_back(stampOver(*fadingPicture_, boxOf(window)));
    stamps.back().colour.alpha = static_cast<std::uint8_t>(255 * (1 - fadeProgress()));
  }
  ports_.graphics.paintScreen(window, stamps);
  // After the frame, where the time it takes holds up no logic.
  if (std::exchange(idleCheckDue_, false)) ports_.graphics.releaseIdle();
}

}  // namespace engine
