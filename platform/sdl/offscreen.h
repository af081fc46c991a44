#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/headless/headless.h"

namespace platform {

/// The real renderer on a 768 × 1024 screen that needs no display. Pictures are decoded only once they are drawn.
/// There is one at a time, and it must outlive the director.
class Offscreen {
 public:
  /// Throws std::runtime_error if there is no OpenGL ES 2.
  Offscreen(std::filesystem::path assets, MissingAsset onMissing);
  ~Offscreen();

  engine::Graphics& graphics();
  /// Draws the director's current frame and returns its pixels, the top row first.
  std::vector<engine::Colour> capture();
  /// Draws the director's current frame into a file; throws std::runtime_error if that cannot be written.
  void savePng(const std::filesystem::path& file);

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace platform
