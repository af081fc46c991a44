#include "platform/gles/bitmap.h"

#include <algorithm>

namespace platform {
namespace {

using engine::Box;
using engine::Colour;

constexpr int bandHeight = 32;
/// A narrower gap costs less to draw than another patch does.
constexpr int narrowestGap = 48;

/// Pixels by their row from the bottom.
struct Rows {
  std::span<const Colour> pixels;
  int width;

  int count() const { return static_cast<int>(pixels.size()) / width; }
  const Colour* operator[](int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(count() - 1 - y) * width; }
};

Box boxOfEdges(int left, int bottom, int right, int top) {
  return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right), static_cast<float>(top)};
}

/// Smoothing spreads a texel over its neighbours, so each patch takes in one more on every side.
void addPatchesOfBand(const Rows& rows, int bottom, std::vector<Box>& patches) {
  const int top = std::min(bottom + bandHeight, rows.count());
  std::vector<std::uint8_t> inked(static_cast<std::size_t>(rows.width));
  for (int y = std::max(bottom - 1, 0); y < std::min(top + 1, rows.count()); ++y) {
    std::transform(inked.begin(), inked.end(), rows[y], inked.begin(),
                   [](std::uint8_t sofar, Colour pixel) { return sofar | pixel.alpha; });
  }
  for (int x = 0; x < rows.width; ++x) {
    if (inked[static_cast<std::size_t>(x)] == 0) continue;
    const int first = x;
    int last = x;
    for (; x < rows.width && x - last < narrowestGap; ++x) {
      if (inked[static_cast<std::size_t>(x)] != 0) last = x;
    }
    --x;
    const Box patch = boxOfEdges(std::max(first - 1, 0), bottom, std::min(last + 2, rows.width), top);
    const auto below = std::ranges::find_if(patches, [&patch](const Box& other) {
      return other.top == patch.bottom && other.left == patch.left && other.right == patch.right;
    });
    if (below == patches.end()) {
      patches.push_back(patch);
    } else {
      below->top = patch.top;
    }
  }
}

/// Opaque runs of texels in each column, down from a row, standing like bars side by side.
struct Bars {
  std::vector<int> heights;
  long area = 0;

  /// Moves them up onto the row.
  void riseTo(const Colour* row) {
    area = 0;
    for (std::size_t x = 0; x < heights.size(); ++x) {
      heights[x] = row[x].alpha == 255 ? heights[x] + 1 : 0;
      area += heights[x];
    }
  }
  /// Whether the row above is opaque over all of them.
  bool goOnInto(const Colour* above) const {
    for (std::size_t x = 0; x < heights.size(); ++x) {
      if (heights[x] > 0 && above[x].alpha != 255) return false;
    }
    return true;
  }
};

/// The largest box under the bars, whose tops lie at `top`, if it is larger than `best`: found with a stack of ever
/// taller bars.
void findWidestUnder(const Bars& bars, int top, std::vector<int>& rising, Box& best) {
  const auto width = static_cast<int>(bars.heights.size());
  const auto heightAt = [&bars](int x) { return bars.heights[static_cast<std::size_t>(x)]; };
  rising.clear();
  for (int x = 0; x <= width; ++x) {
    const int height = x < width ? heightAt(x) : 0;
    while (!rising.empty() && heightAt(rising.back()) >= height) {
      const int tallest = heightAt(rising.back());
      rising.pop_back();
      const int left = rising.empty() ? 0 : rising.back() + 1;
      if (static_cast<float>(tallest * (x - left)) > best.area()) best = boxOfEdges(left, top - tallest, x, top);
    }
    rising.push_back(x);
  }
}

/// The largest box of opaque texels, which ends at a row of the bars.
std::optional<Box> findSolid(const Rows& rows) {
  if (std::ranges::all_of(rows.pixels, [](Colour texel) { return texel.alpha == 255; })) {
    return boxOfEdges(0, 0, rows.width, rows.count());
  }
  Bars bars{std::vector<int>(static_cast<std::size_t>(rows.width), 0)};
  std::vector<int> rising;
  Box best;
  for (int y = 0; y < rows.count(); ++y) {
    bars.riseTo(rows[y]);
    // No box under the bars is larger than all of them together; and none ends here if each would go on upwards.
    if (static_cast<float>(bars.area) <= best.area() || (y + 1 < rows.count() && bars.goOnInto(rows[y + 1]))) continue;
    findWidestUnder(bars, y + 1, rising, best);
  }
  // Smoothing lets the clear texels around it bleed in.
  best = overlap(best.grown(-1), best);
  return best.area() > 0 ? std::optional(best) : std::nullopt;
}

}  // namespace

Colour premultiplied(Colour colour) {
  if (colour.alpha == 255) return colour;
  const auto scaled = [&colour](int channel) {
    return static_cast<std::uint8_t>((channel * colour.alpha + 127) / 255);
  };
  return {scaled(colour.red), scaled(colour.green), scaled(colour.blue), colour.alpha};
}

Bitmap::Bitmap(std::span<const Colour> picture, int width) {
  const Rows rows{picture, width};
  for (int bottom = 0; bottom < rows.count(); bottom += bandHeight) addPatchesOfBand(rows, bottom, coverage.patches);
  if (coverage.patches.empty()) return;

  Box& ink = coverage.ink = coverage.patches.front();
  for (const Box& patch : coverage.patches) ink = unite(ink, patch);
  coverage.solid = findSolid(rows);

  pixels.resize(static_cast<std::size_t>(ink.area()));
  auto next = pixels.begin();
  for (auto y = static_cast<int>(ink.top) - 1; y >= static_cast<int>(ink.bottom); --y) {
    next = std::transform(rows[y] + static_cast<int>(ink.left), rows[y] + static_cast<int>(ink.right), next,
                          premultiplied);
  }
}

}  // namespace platform
