/*
 * Draws plain squares off screen with SpriteWithHue and compares single pixels of the picture.
 * Each square is a real PNG, written to a scratch folder that also serves as the game's assets, so
 * the sprite loads it by name in the usual way. A test changes hue, opacity or tint and then
 * captures again to see the effect.
 */
#include "app/render/sprite_with_hue.h"

#include <gmock/gmock.h>

#include <SDL_image.h>

#include <numbers>

#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl.h"
#include "tests/platform/scratch_folder.h"
#include "tools/harness/game.h"

namespace app {
namespace {

using namespace engine;

constexpr float thirdOfATurn = 2 * std::numbers::pi_v<float> / 3;

// Allows each channel to be 2 off, for rounding on the way through the graphics.
MATCHER_P3(LooksLike, red, green, blue, "") {
  *result_listener << "which is " << +arg.red << " " << +arg.green << " " << +arg.blue;
  return std::max({std::abs(arg.red - red), std::abs(arg.green - green), std::abs(arg.blue - blue)}) <= 2;
}

class HueSprite : public testing::Test {
 protected:
  HueSprite() { director().runScene(sceneOf<Layer>()); }

  SpriteWithHue& addSquare(Colour colour, Vec2 at) {
    // A fresh name for each square keeps a later one from overwriting an earlier file.
    const std::string picture = std::to_string(++pictures) + ".png";
    const platform::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_RGBA32));
    // Fills the surface in one run. This works because 20 pixels of 4 bytes take up exactly the 80
    // bytes of a row, and because Colour has the layout of an RGBA32 pixel.
    std::fill_n(static_cast<Colour*>(surface->pixels), 20 * 20, colour);
    IMG_SavePNG(surface.get(), (assets / picture).c_str());
    SpriteWithHue& square = layer().add(SpriteWithHue::create(picture));
    square.setPosition(at);
    return square;
  }
  static Layer& layer() { return *director().scene()->layer<Layer>(); }
  Colour pixelAt(Vec2 point) {
    // Points count y from the bottom, the capture counts rows from the top. So (100, 100) is in
    // row 923, at index 923 * 768 + 100 = 708964.
    return offscreen.capture().at(static_cast<std::size_t>((1023 - point.y) * 768 + point.x));
  }

  int pictures = 0;
  // The order matters: offscreen needs the folder's path, and game needs both. They are destroyed
  // the other way round.
  platform::ScratchFolder assets;
  platform::Offscreen offscreen{assets.path(), [](const std::string&) {}};
  harness::Game game{{.assets = assets.path(), .graphics = &offscreen.graphics()}};
};

TEST_F(HueSprite, TurnsItsColoursFromTheNextFrameOn) {
  SpriteWithHue& square = addSquare({200, 100, 50}, {100, 100});
  EXPECT_THAT(pixelAt({100, 100}), LooksLike(200, 100, 50));
  square.setHue(thirdOfATurn);
  // A third of a turn hands each channel on to the next: red's 200 goes to green, green's 100 to
  // blue, blue's 50 to red.
  EXPECT_THAT(pixelAt({100, 100}), LooksLike(50, 200, 100));
  square.setHue(1);
  // The hue is in radians and replaces the former one, so this is the picture's own colour turned
  // by 1. The sum of the channels stays 350.
  EXPECT_THAT(pixelAt({100, 100}), LooksLike(137, 181, 32));
}

TEST_F(HueSprite, FollowsItsOwnAndItsParentsOpacityButNotItsTint) {
  addSquare({0, 0, 255}, {100, 100});
  SpriteWithHue& square = addSquare({255, 0, 0}, {100, 100});
  // Multiplying by this tint would turn the red square black.
  square.setTint({0, 255, 0});
  square.setOpacity(128);
  // Red at 128 of 255 covers half of the blue beneath.
  EXPECT_THAT(pixelAt({100, 100}), LooksLike(128, 0, 127));

  layer().passOpacityDown();
  layer().setOpacity(128);
  // Both squares are now halved. Blue alone gives 128 on black; red, down to 64 of 255, takes a
  // quarter of that away and leaves 96.
  EXPECT_THAT(pixelAt({100, 100}), LooksLike(64, 0, 96));
}

TEST_F(HueSprite, TwoShareAProgramButNotAHue) {
  SpriteWithHue& turned = addSquare({255, 0, 0}, {100, 100});
  const SpriteWithHue& plain = addSquare({255, 0, 0}, {200, 100});
  turned.setHue(thirdOfATurn);
  // With one program for both, the hue must be set for each sprite as it is drawn.
  EXPECT_EQ(&turned.program(), &plain.program());
  EXPECT_THAT(pixelAt({100, 100}), LooksLike(0, 255, 0));
  EXPECT_THAT(pixelAt({200, 100}), LooksLike(255, 0, 0));
}

TEST_F(HueSprite, IsNotMadeFromAMissingPicture) { EXPECT_EQ(SpriteWithHue::create("missing.png"), nullptr); }

}  // namespace
}  // namespace app
