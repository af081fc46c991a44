#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/harness/game.h"

namespace sweeps {

using engine::Box;
using engine::Sprite;
using engine::Vec2;

/// How opaque each pixel of a built picture is, read from its file. A pixel counts as drawn from a quarter up.
class Alpha {
 public:
  /// Dirt is often drawn see-through, as a gel or a haze, and still plainly shows at a quarter.
  static constexpr int opaque = 64;

  Alpha(int width, int height, std::vector<unsigned char> alpha);

  int width() const { return width_; }
  int height() const { return height_; }
  bool isOpaque(int x, int y) const;
  /// The middle of the topmost opaque row: where a picture that points up touches, in its own space (y up).
  std::optional<Vec2> tip() const;
  /// The outermost opaque pixels' corners, in the picture's own space: a map of them bounds the map of all.
  const std::vector<Vec2>& rim() const { return rim_; }

 private:
  int width_;
  int height_;
  std::vector<unsigned char> alpha_;
  std::vector<Vec2> rim_;
};

/// The built pictures of a game, read once each.
class Pictures {
 public:
  explicit Pictures(std::string folder) : folder_(std::move(folder)) {}

  /// Null for a picture that is not a file, such as a text.
  const Alpha* of(const std::string& picture);

  /// Whether a sprite is drawn opaque at a point on the screen. Bars, which crop their pictures, never are.
  bool isOpaqueAt(const Sprite& sprite, Vec2 point);
  /// Where a marker's fingertip touches the screen.
  std::optional<Vec2> fingertip(const Sprite& marker);
  /// The box around what is drawn opaque of a sprite, on the screen.
  std::optional<Box> opaqueBox(const Sprite& sprite);

 private:
  std::string folder_;
  std::map<std::string, std::optional<Alpha>> read_;
};

}  // namespace sweeps
