/*
 * Draws the game's frames in a hidden window through the launcher's graphics and steps in at two
 * points: when a texture is handed out, and when a frame's stamps reach paintScreen. The first
 * keeps track of which textures have not been shown yet; the second uses that to thin out skimmed
 * frames, and can rewind the graphics' memory before painting so that one frame can be repeated.
 */
#include "tools/bench/rig.h"

#include "app/entry.h"
#include "tools/bench/timing.h"

namespace bench {

Rig::Rig(const std::filesystem::path& assets)
    : GlWindow(Display::None, app::loadGame().surfaceAttributes()),
      SdlGraphics(assets, failOnMissing, Decoding::Ahead),
      assets_(assets) {
  setViewport({0, 0, fullWidth, fullHeight});
  setWindowKeepsFrames(true);  // It is never swapped.
}

void Rig::drawFrame() {
  engine::director().draw();
  // OpenGL may return before it has drawn, so without this the timing would miss work still under
  // way.
  glFinish();
}

double Rig::drawFrameInFullAgain() {
  const Memory before = memory();
  repaintAll();
  const double time = timed([this] { drawFrame(); });
  recall(before);
  return time;
}

void Rig::skimFrame() {
  skimming_ = true;
  drawFrame();
  skimming_ = false;
}

std::optional<std::filesystem::path> Rig::fileOf(const engine::Texture& texture) const {
  for (const auto& [file, loaded] : loaded_) {
    if (loaded.lock().get() == &texture) return assets_ / file;
  }
  return std::nullopt;
}

std::shared_ptr<engine::Texture> Rig::loadTexture(const std::string& file) {
  std::shared_ptr<engine::Texture> texture = SdlGraphics::loadTexture(file);
  std::weak_ptr<engine::Texture>& known = loaded_[file];
  // The same texture as last time may have been shown already, so its mark in shown_ has to stay.
  if (known.lock() == texture) return texture;
  known = texture;
  return fresh(texture);
}

std::shared_ptr<engine::Texture> Rig::renderText(const std::string& text, const std::string& font, int size) {
  return fresh(SdlGraphics::renderText(text, font, size));
}

std::shared_ptr<engine::Texture> Rig::makeCanvas(engine::Size size, engine::Filter filter) {
  return fresh(SdlGraphics::makeCanvas(size, filter));
}

std::shared_ptr<engine::Texture> Rig::fresh(std::shared_ptr<engine::Texture> texture) {
  // It may stand where one that was let go stood, which was shown.
  shown_.erase(texture.get());
  return texture;
}

void Rig::releaseUnused() {
  // This goes first, so that textures it lets go of have expired by the time the list is swept.
  SdlGraphics::releaseUnused();
  std::erase_if(loaded_, [](const auto& entry) { return entry.second.expired(); });
  shown_.clear();
}

void Rig::paintScreen(engine::Size space, std::span<const engine::Stamp> stamps) {
  stamps_.assign(stamps.begin(), stamps.end());
  // The first frame after holdLastFrame stores the memory, and each later one goes back to it
  // before painting.
  if (holding_ && held_) {
    recall(*held_);
  } else if (holding_) {
    held_.emplace(memory());  // with what this frame has painted on its canvases
  }
  if (!skimming_) return SdlGraphics::paintScreen(space, stamps);
  std::vector<engine::Stamp> fresh;
  for (const engine::Stamp& stamp : stamps) {
    // A texture stamped several times in a frame passes only once, with its first stamp.
    if (shown_.insert(stamp.texture).second) fresh.push_back(stamp);
  }
  if (!fresh.empty()) SdlGraphics::paintScreen(space, fresh);
}

void failOnMissing(const std::string& file) { throw std::runtime_error("cannot load \"" + file + '"'); }

}  // namespace bench
