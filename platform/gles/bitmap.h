#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace platform {

/// Where a picture has something to show, in texels from its lower left corner. Most pictures are largely clear, and
/// every pixel that is not drawn is time saved where there is no graphics chip.
struct Coverage {
  engine::Box ink;                   ///< around all that is not clear
  std::vector<engine::Box> patches;  ///< a closer fit: they cover the ink and do not overlap
  std::optional<engine::Box> solid;
};

/// A picture made ready for the graphics chip.
struct Bitmap {
  Bitmap() = default;
  /// From pixels that are not premultiplied, the top row first.
  Bitmap(std::span<const engine::Colour> picture, int width);

  Coverage coverage;
  std::vector<engine::Colour> pixels;  ///< those of the ink box alone, premultiplied, the top row first
};

engine::Colour premultiplied(engine::Colour colour);

}  // namespace platform
