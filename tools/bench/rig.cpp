#include "tools/bench/rig.h"

#include "app/entry.h"

namespace bench {

Rig::Rig(const std::filesystem::path& assets)
    : GlWindow(Display::None, app::loadGame().surfaceAttributes()),
      SdlGraphics(assets, failOnMissing, Decoding::Ahead),
      assets_(assets) {
  setViewport({0, 0, fullWidth, fullHeight});
}

void Rig::drawFrame() {
  engine::director().draw();
  glFinish();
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
  loaded_[file] = texture;
  return texture;
}

void Rig::releaseUnused() {
  SdlGraphics::releaseUnused();
  std::erase_if(loaded_, [](const auto& entry) { return entry.second.expired(); });
  shown_.clear();
}

void Rig::paintScreen(engine::Size space, std::span<const engine::Stamp> stamps) {
  stamps_.assign(stamps.begin(), stamps.end());
  if (!skimming_) return SdlGraphics::paintScreen(space, stamps);
  std::vector<engine::Stamp> fresh;
  for (const engine::Stamp& stamp : stamps) {
    if (shown_.insert(stamp.texture).second) fresh.push_back(stamp);
  }
  if (!fresh.empty()) SdlGraphics::paintScreen(space, fresh);
}

void failOnMissing(const std::string& file) { throw std::runtime_error("cannot load \"" + file + '"'); }

}  // namespace bench
