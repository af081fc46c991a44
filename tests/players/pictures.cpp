/*
 * Reads the opacity of PNG pictures and answers where a sprite is drawn on the screen. Each
 * picture becomes an Alpha, which trims every row to the pixels that show and notes the corners of
 * the opaque ones as its rim. Pictures reads these on demand, keeps them until the room changes,
 * and maps between screen and picture through the sprite's transform, its mirroring and the turn
 * from y up to rows counted from the top.
 */
#include "tests/players/pictures.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/bar.h"

namespace players {
namespace {

std::optional<Alpha> read(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  std::vector<unsigned char> alpha(pixels.size() / 4);
  for (std::size_t pixel = 0; pixel < alpha.size(); ++pixel) alpha[pixel] = pixels[(pixel * 4) + 3];
  return Alpha(static_cast<int>(image.width), static_cast<int>(image.height), std::move(alpha));
}

/// A point of a sprite's own space, where its picture may be mirrored.
Vec2 placed(const Sprite& sprite, const Alpha& alpha, Vec2 inPicture) {
  return sprite.isFlipped() ? Vec2{static_cast<float>(alpha.width()) - inPicture.x, inPicture.y} : inPicture;
}

}  // namespace

Alpha::Alpha(int width, int height, const std::vector<unsigned char>& alpha)
    : width_(width), height_(height), rows_(static_cast<std::size_t>(height)) {
  for (int y = 0; y < height_; ++y) {
    const auto* row = alpha.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_));
    Row& kept = rows_[static_cast<std::size_t>(y)];
    int first = -1;
    int last = -1;
    for (int x = 0; x < width_; ++x) {
      // For values 0 0 100 255 0 the row keeps left 2 and right 4, and stores 100 and 255. A right
      // of 0 means that nothing has shown yet, as it is at least 1 after the first hit.
      if (row[x] == 0) continue;
      if (kept.right == 0) kept.left = x;
      kept.right = x + 1;
      if (row[x] < opaque) continue;
      if (first < 0) first = x;
      last = x;
    }
    // A wholly clear row has left and right at 0, so this test holds for its empty range and
    // nothing is stored. at() still gives 0 there, because no x is below right.
    if (!std::all_of(row + kept.left, row + kept.right, [](unsigned char value) { return value == 255; })) {
      kept.offset = static_cast<int>(values_.size());
      values_.insert(values_.end(), row + kept.left, row + kept.right);
    }
    if (first < 0) continue;
    // Rows are counted from the top of the file; the picture's own space has y up.
    const auto top = static_cast<float>(height_ - y);
    // tip() relies on this order of corners: left top, left bottom, right top, right bottom.
    for (const float x : {static_cast<float>(first), static_cast<float>(last + 1)}) {
      rim_.push_back({x, top});
      rim_.push_back({x, top - 1});
    }
  }
  values_.shrink_to_fit();
}

int Alpha::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const Row& row = rows_[static_cast<std::size_t>(y)];
  if (x < row.left || x >= row.right) return 0;
  return row.offset < 0 ? 255 : values_[static_cast<std::size_t>(row.offset + x - row.left)];
}

std::optional<Vec2> Alpha::tip() const {
  if (rim_.empty()) return std::nullopt;
  // The first row's four corners: its left and right edges, at its top and bottom.
  return Vec2{(rim_[0].x + rim_[2].x) / 2, rim_[0].y - 0.5f};
}

Pictures& Pictures::in(const std::filesystem::path& folder) {
  static std::map<std::filesystem::path, Pictures> folders;
  // Map entries stay where they are as others are added, so the reference remains good for the
  // whole process.
  return folders.try_emplace(folder, folder).first->second;
}

void Pictures::keepFor(const void* room) {
  if (room == room_) return;
  // Pointers that of() gave out earlier dangle from here on.
  read_.clear();
  room_ = room;
}

const Alpha* Pictures::of(const std::string& picture) {
  if (picture.empty()) return nullptr;
  auto found = read_.find(picture);
  // A failed read is kept as an empty entry too, so a missing file is not tried again until the
  // room changes.
  if (found == read_.end()) found = read_.emplace(picture, read(folder_ / picture)).first;
  return found->second ? &*found->second : nullptr;
}

int Pictures::alphaAt(const Sprite& sprite, Vec2 point) {
  if (dynamic_cast<const engine::Bar*>(&sprite) != nullptr) return 0;
  const Alpha* alpha = of(sprite.picture());
  if (alpha == nullptr || sprite.size().width != static_cast<float>(alpha->width())) return 0;
  const Vec2 local = placed(sprite, *alpha, sprite.fromScreen(point));
  const auto column = static_cast<int>(std::floor(local.x));
  // In a picture 100 high, a local y of 0.5 falls in row 99 and one of 99.5 in row 0.
  const auto row = alpha->height() - 1 - static_cast<int>(std::floor(local.y));
  return alpha->at(column, row);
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

}  // namespace players
