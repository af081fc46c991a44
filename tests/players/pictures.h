#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/harness/game.h"

namespace players {

using engine::Box;
using engine::Sprite;
using engine::Vec2;

/// How opaque each pixel of a built picture is, read from its file. A pixel counts as drawn from a quarter up.
class Alpha {
 public:
  /// Dirt is often drawn see-through, as a gel or a haze, and still plainly shows at a quarter.
  static constexpr int opaque = 64;

  Alpha(int width, int height, const std::vector<unsigned char>& alpha);

  int width() const { return width_; }
  int height() const { return height_; }
  /// 0 outside the picture.
  int at(int x, int y) const;
  bool isOpaque(int x, int y) const { return at(x, y) >= opaque; }
  /// The middle of the topmost opaque row: where a picture that points up touches, in its own space (y up).
  std::optional<Vec2> tip() const;
  /// The outermost opaque pixels' corners, in the picture's own space: a map of them bounds the map of all.
  const std::vector<Vec2>& rim() const { return rim_; }

 private:
  /// A row keeps only what lies between its first and last pixels that show at all, and nothing where all of that is
  /// wholly opaque: the players keep every picture of a room that they look at, and most are backdrops or things with
  /// wide clear margins.
  struct Row {
    int left = 0;
    int right = 0;    ///< past the last pixel that shows
    int offset = -1;  ///< of its values in `values_`, or -1 where they are all wholly opaque
  };

  int width_;
  int height_;
  std::vector<Row> rows_;
  std::vector<unsigned char> values_;
  std::vector<Vec2> rim_;
};

/// The built pictures of a game, read once each.
class Pictures {
 public:
  explicit Pictures(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// The pictures of a folder, read once in a process.
  static Pictures& in(const std::filesystem::path& folder);

  /// Null for a picture that is not a file, such as a text.
  const Alpha* of(const std::string& picture);
  /// Lets go of the pictures read in another room than this one, as they are read again when asked for.
  void keepFor(const void* room);

  /// How opaque a sprite's picture is at a point on the screen, from 0 to 255. Bars, which crop their pictures, are
  /// nowhere; nor is a picture drawn at another size than its file's.
  int alphaAt(const Sprite& sprite, Vec2 point);
  bool isOpaqueAt(const Sprite& sprite, Vec2 point) { return alphaAt(sprite, point) >= Alpha::opaque; }
  /// Where a marker's fingertip touches the screen.
  std::optional<Vec2> fingertip(const Sprite& marker);
  /// The box around what is drawn opaque of a sprite, on the screen.
  std::optional<Box> opaqueBox(const Sprite& sprite);

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::optional<Alpha>> read_;
  const void* room_ = nullptr;
};

}  // namespace players
