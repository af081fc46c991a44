/*
 * Stands in for graphics and sound where nothing is shown or heard. Textures carry just a size,
 * read from a PNG's header or worked out from the request, and the speaker keeps a record of loops
 * by id, from which it answers what is still playing.
 */
#include "platform/headless/headless.h"

#include <array>
#include <fstream>
#include <string_view>

namespace platform {
namespace {

class MeasuredTexture : public engine::Texture {
 public:
  explicit MeasuredTexture(engine::Size size) : size_(size) {}

  engine::Size size() const override { return size_; }

 private:
  engine::Size size_;
};

}  // namespace

// A PNG file states its width and height at a fixed place, as two big-endian words.
std::optional<engine::Size> measurePicture(const std::filesystem::path& path) {
  std::array<char, 24> header{};
  // A file that is missing or shorter than 24 bytes fails the read and so has no size.
  if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size())) return std::nullopt;
  if (std::string_view(&header[1], 3) != "PNG") return std::nullopt;
  const auto word = [&header](std::size_t at) {
    std::uint32_t value = 0;
    // The cast keeps bytes from 0x80 up from being sign-extended over the higher ones. Bytes 0, 0,
    // 1, 64 give 1 * 256 + 64 = 320.
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(header[i]);
    return static_cast<float>(value);
  };
  return engine::Size{word(16), word(20)};
}

BlindGraphics::BlindGraphics(std::filesystem::path assets, MissingAsset onMissing)
    : assets_(std::move(assets)), onMissing_(std::move(onMissing)) {}

std::shared_ptr<engine::Texture> BlindGraphics::loadTexture(const std::string& file) {
  // A missing file leaves a null entry, which does not count as loaded: the next request measures
  // it again and reports it again.
  std::shared_ptr<engine::Texture>& texture = textures_[file];
  if (texture) return texture;
  if (const auto size = measurePicture(assets_ / file)) {
    texture = std::make_shared<MeasuredTexture>(*size);
  } else {
    onMissing_(file);
  }
  return texture;
}

std::shared_ptr<engine::Texture> BlindGraphics::renderText(const std::string& text, const std::string& font, int size) {
  if (!std::filesystem::exists(assets_ / font)) {
    onMissing_(font);
    return nullptr;
  }
  // Nothing in play depends on how wide a text is, so a guess will do.
  const auto height = static_cast<float>(size);
  // Each byte counts as half the height: "abcd" at size 20 measures 40 by 20.
  return text.empty() ? nullptr : makeCanvas({static_cast<float>(text.size()) * height / 2, height}, {});
}

std::shared_ptr<engine::Texture> BlindGraphics::makeCanvas(engine::Size size, engine::Filter /*filter*/) {
  return std::make_shared<MeasuredTexture>(size);
}

void SilentSpeaker::start(engine::SoundId id, const std::string& file, bool loop) {
  // A one-shot leaves no entry, so `hasEnded` is true of it at once. Starting a loop again under
  // the same id replaces its file and unpauses it.
  if (loop) loops_[id] = {file};
}

void SilentSpeaker::setPaused(engine::SoundId id, bool paused) {
  // Indexing alone would add an entry for an unknown id, which would then count as a running loop.
  if (loops_.contains(id)) loops_[id].paused = paused;
}

std::vector<std::string> SilentSpeaker::audibleLoops() const {
  std::vector<std::string> files;
  for (const auto& [id, loop] : loops_) {
    if (!loop.paused) files.push_back(loop.file);
  }
  return files;
}

}  // namespace platform
