/*
 * Tells from the alpha channel of picture files where sprites are drawn. A picture is read when
 * first asked about and the outcome kept, and its rim, gathered once from the outermost opaque
 * pixels of its rows, then yields the tip and the box. Testing a pixel brings a screen point into
 * the picture, while finding the tip or the box takes rim points out to the screen; both ways pass
 * through the same mirroring.
 */
#include "tests/sweeps/pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/bar.h"

namespace sweeps {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<Alpha> read(const std::filesystem::path& path) {
  const Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  // In this format alpha is the fourth byte of a pixel on any machine, which the offset of 3 below
  // relies on.
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;
  std::vector<unsigned char> alpha(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
  const auto* pixels = static_cast<const unsigned char*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    for (int x = 0; x < rgba->w; ++x) {
      // Surface rows may be padded, so they are stepped by pitch; the copy is packed by width.
      alpha[(static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w)) + static_cast<std::size_t>(x)] =
          pixels[(y * rgba->pitch) + (x * 4) + 3];
    }
  }
  return Alpha(rgba->w, rgba->h, std::move(alpha));
}

/// A point of a sprite's own space, where its picture may be mirrored.
Vec2 placed(const Sprite& sprite, const Alpha& alpha, Vec2 inPicture) {
  // Mirroring undoes itself, so it serves both ways: in a picture 100 wide, 30 becomes 70 and 70
  // becomes 30.
  return sprite.isFlipped() ? Vec2{static_cast<float>(alpha.width()) - inPicture.x, inPicture.y} : inPicture;
}

}  // namespace

Alpha::Alpha(int width, int height, std::vector<unsigned char> alpha)
    : width_(width), height_(height), alpha_(std::move(alpha)) {
  for (int y = 0; y < height_; ++y) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < width_; ++x) {
      if (!isOpaque(x, y)) continue;
      if (first < 0) first = x;
      last = x;
    }
    // A picture with nothing opaque thus keeps an empty rim, which the tip and the box answer with
    // none.
    if (first < 0) continue;
    // Rows are counted from the top of the file; the picture's own space has y up.
    const auto top = static_cast<float>(height_ - y);
    // One past the last column is that pixel's right edge.
    for (const float x : {static_cast<float>(first), static_cast<float>(last + 1)}) {
      rim_.push_back({x, top});
      rim_.push_back({x, top - 1});
    }
  }
}

bool Alpha::isOpaque(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  return alpha_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)) + static_cast<std::size_t>(x)] >=
         opaque;
}

// With columns 10 to 13 opaque in the top row of a picture 50 high, this gives (12, 49.5).
std::optional<Vec2> Alpha::tip() const {
  if (rim_.empty()) return std::nullopt;
  // The first row's four corners: its left and right edges, at its top and bottom.
  return Vec2{(rim_[0].x + rim_[2].x) / 2, rim_[0].y - 0.5f};
}

const Alpha* Pictures::of(const std::string& picture) {
  if (picture.empty()) return nullptr;
  auto found = read_.find(picture);
  // A failed read is stored too, so the file is not tried again.
  if (found == read_.end()) found = read_.emplace(picture, read(std::filesystem::path(folder_) / picture)).first;
  return found->second ? &*found->second : nullptr;
}

bool Pictures::isOpaqueAt(const Sprite& sprite, Vec2 point) {
  if (dynamic_cast<const engine::Bar*>(&sprite) != nullptr) return false;
  const Alpha* alpha = of(sprite.picture());
  if (alpha == nullptr || sprite.size().width != static_cast<float>(alpha->width())) return false;
  const Vec2 local = placed(sprite, *alpha, sprite.fromScreen(point));
  // Rounding down keeps -0.3 outside, at column -1; a bare cast would make it column 0.
  const auto column = static_cast<int>(std::floor(local.x));
  const auto row = alpha->height() - 1 - static_cast<int>(std::floor(local.y));
  return alpha->isOpaque(column, row);
}

std::optional<Vec2> Pictures::fingertip(const Sprite& marker) {
  const Alpha* alpha = of(marker.picture());
  if (alpha == nullptr || !alpha->tip()) return std::nullopt;
  return marker.toScreen().apply(placed(marker, *alpha, *alpha->tip()));
}

std::optional<Box> Pictures::opaqueBox(const Sprite& sprite) {
  const Alpha* alpha = of(sprite.picture());
  if (alpha == nullptr || alpha->rim().empty()) return std::nullopt;
  const engine::Transform toScreen = sprite.toScreen();
  // Starts inside out, so that the first corner sets all four sides.
  Box box{1e9, 1e9, -1e9, -1e9};
  for (const Vec2 corner : alpha->rim()) {
    const Vec2 point = toScreen.apply(placed(sprite, *alpha, corner));
    box = {std::min(box.left, point.x), std::min(box.bottom, point.y), std::max(box.right, point.x),
           std::max(box.top, point.y)};
  }
  return box;
}

}  // namespace sweeps
