#include "platform/gles/bitmap.h"

#include <gmock/gmock.h>

#include <functional>

namespace platform {
namespace {

using engine::Box;
using engine::Colour;

/// `opaque` counts y from the top, as pictures are stored.
Bitmap bitmapOf(int width, int height, const std::function<bool(int, int)>& opaque) {
  std::vector<Colour> picture;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.push_back(opaque(x, y) ? Colour{} : Colour{255, 255, 255, 200});
  }
  return Bitmap(picture, width);
}

TEST(Bitmap, FindsTheLargestSolidPartWhereverItLies) {
  // Opaque below a wavy edge, with a hole, as the ground of a landscape; the clear texels around the solid part may
  // bleed into it, so it ends one texel short of them.
  const Bitmap ground = bitmapOf(100, 80, [](int x, int y) { return y >= 30 + x % 7 && !(x == 80 && y == 70); });
  EXPECT_EQ(ground.coverage.solid, (Box{1, 1, 79, 43}));
  EXPECT_EQ(bitmapOf(10, 10, [](int, int) { return true; }).coverage.solid, (Box{0, 0, 10, 10}));
  EXPECT_EQ(bitmapOf(10, 10, [](int x, int) { return x == 4; }).coverage.solid, std::nullopt);
  // A bar across with a narrower one standing on it, or hanging from it: the solid part is the wider bar.
  const auto standing = [](int x, int y) { return y >= 14 || (x >= 8 && x < 12); };
  EXPECT_EQ(bitmapOf(20, 20, standing).coverage.solid, (Box{1, 1, 19, 5}));
  const auto hanging = [](int x, int y) { return y < 6 || (x >= 8 && x < 12); };
  EXPECT_EQ(bitmapOf(20, 20, hanging).coverage.solid, (Box{1, 15, 19, 19}));
}

}  // namespace
}  // namespace platform
