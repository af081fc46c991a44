// Looks at the built pointing pictures: a pointer is placed by its middle, so that is where its tip must be drawn.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

struct Tip {
  int x;
  int y;
};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface load(const std::string& name) {
  const auto path = std::filesystem::path(TIDY_ASSETS_DIR) / name;
  Surface loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!loaded) return {nullptr, SDL_FreeSurface};
  return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

/// The middle of the topmost row that is drawn more than half opaque: where a picture that points up touches.
std::optional<Tip> topmostTip(const SDL_Surface& picture) {
  const auto* pixels = static_cast<const Uint8*>(picture.pixels);
  for (int y = 0; y < picture.h; ++y) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < picture.w; ++x) {
      if (pixels[y * picture.pitch + x * 4 + 3] > 128) {
        if (first < 0) first = x;
        last = x;
      }
    }
    if (first >= 0) return Tip{(first + last) / 2, y};
  }
  return std::nullopt;
}

// The hint pointer, and the hands that glide and tap in the hall and the piano room.
TEST(Pointers, APointersTipIsTheMiddleOfItsPicture) {
  for (const char* name : {"pointerpck.png", "A_Hand_Indication.png"}) {
    SCOPED_TRACE(name);
    const Surface pointer = load(name);
    ASSERT_TRUE(pointer) << IMG_GetError();
    const auto tip = topmostTip(*pointer);
    ASSERT_TRUE(tip);
    EXPECT_NEAR(tip->x, pointer->w / 2.0, 2);
    EXPECT_NEAR(tip->y, pointer->h / 2.0, 3);
  }
}

// Markers stand 60 to 190 units up and to the right of their dirt, shown at half size and turned to point at it.
TEST(Pointers, AMarkersFingertipReachesTowardsItsDirt) {
  const Surface marker = load("Hand_Indicatorpck.png");
  ASSERT_TRUE(marker) << IMG_GetError();
  const auto tip = topmostTip(*marker);
  ASSERT_TRUE(tip);
  EXPECT_NEAR(tip->x, marker->w / 2.0, 3);
  const double reach = (marker->h / 2.0 - tip->y) / 2;
  EXPECT_GT(reach, 60);
  EXPECT_LT(reach, 95);
}

}  // namespace
