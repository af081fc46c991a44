/*
 * Paints small scenes with the real renderer on an offscreen window of 768 by 1024 and judges them
 * by the pixels read back. The fixture writes its own pictures to a scratch folder; a test adds
 * nodes to the running scene's layer, lets steps pass, and looks at single points or whole frames.
 * The later tests hold a frame painted where it changed against the same frame painted in full
 * after repaintAll. For windows that swap, they first put older pixels on the window, and a chain
 * of buffers or a swap function that takes notes plays the host.
 */
#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bar.h"
#include "engine/drawing.h"
#include "engine/emitter.h"
#include "engine/grid.h"
#include "engine/label.h"
#include "engine/painter.h"
#include "engine/render_texture.h"
#include "platform/gles/program.h"
#include "platform/gles/renderer.h"
#include "platform/gles/window_buffer.h"
#include "platform/plist/plist_library.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl.h"
#include "tests/platform/scratch_folder.h"

namespace platform {
namespace {

using namespace engine;

constexpr Colour black{0, 0, 0};
constexpr Colour white{};
constexpr Colour red{255, 0, 0};
constexpr Colour green{0, 255, 0};
constexpr Colour blue{0, 0, 255};
constexpr Vec2 middle{384, 512};

// The point is in design units with y from the bottom. It has to be whole, as `shows` turns it
// straight into an index: half a unit of y would move that by 384 pixels.
struct Spot {
  Vec2 point;
  Colour colour;
};

// The frame is as large as the window, so one design unit is one pixel and results can be reckoned
// by hand: a square of 100 put at (100, 100) covers 50 to 150 both ways.
class Screen : public testing::Test {
 protected:
  Screen() {
    makePicture("white.png", 100, 100, [](int, int) { return white; });
    // Red and green on top, blue and white below, so that a flip, a turn or a crop can be told
    // from the colour of one point.
    makePicture("quarters.png", 100, 100,
                [](int x, int y) { return y < 50 ? (x < 50 ? red : green) : (x < 50 ? blue : white); });
    director.runScene(sceneOf<Layer>());
  }

  /// `paint` counts y from the top.
  void makePicture(const std::string& name, int width, int height, const std::function<Colour(int, int)>& paint) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    // Colours are written straight over the surface's bytes, so a Colour has to be laid out as the
    // four bytes of RGBA32. One running index is enough because rows of 32-bit pixels need no
    // padding.
    for (int i = 0; i < width * height; ++i) static_cast<Colour*>(surface->pixels)[i] = paint(i % width, i / width);
    IMG_SavePNG(surface.get(), (assets / name).c_str());
  }
  Layer& layer() { return *director.scene()->layer<Layer>(); }
  static Sprite& addSquare(Node& parent, Colour colour, Vec2 at, const Look& look = {}) {
    Sprite& square = addSprite(parent, "white.png", at, look);
    // A tint multiplies the picture, so on white it comes out as the tint itself and one file
    // serves for squares of any colour.
    square.setTint(colour);
    return square;
  }
  void pass(int steps) {
    while (steps-- > 0) director.step();
  }
  // Asks the painter what it would draw without drawing it. Pixels cannot tell a sprite that was
  // left out from one painted over.
  std::size_t stampCount() { return Painter::stampsOf(*director.scene(), {768, 1024}).size(); }

  testing::AssertionResult shows(std::initializer_list<Spot> spots) {
    const std::vector<Colour> pixels = offscreen.capture();
    for (const auto& [point, wanted] : spots) {
      // The capture has its top row first, so y is turned round: (100, 100) is in row 923, at
      // index 923 * 768 + 100 = 708964. Each channel may be off by 3, for rounding in blends;
      // opacity is not compared.
      const Colour found = pixels.at(static_cast<std::size_t>((1023 - point.y) * 768 + point.x));
      if (std::max({abs(found.red - wanted.red), abs(found.green - wanted.green), abs(found.blue - wanted.blue)}) > 3) {
        return testing::AssertionFailure() << "(" << point.x << ", " << point.y << ") is " << +found.red << " "
                                           << +found.green << " " << +found.blue;
      }
    }
    return testing::AssertionSuccess();
  }

  // The order of these members matters: `offscreen` and `particles` are built from `assets` and
  // `noteMissing`, and `director` refers to the five before it, so it is built last and destroyed
  // first.
  ScratchFolder assets;
  std::vector<std::string> missing;
  MissingAsset noteMissing = [this](const std::string& file) { missing.push_back(file); };
  Offscreen offscreen{assets.path(), noteMissing};
  PlistLibrary particles{assets.path(), noteMissing};
  SilentSpeaker speaker;
  MemoryStore store;
  SeededRandom random{1};
  Director director{{offscreen.graphics(), particles, speaker, store, random}, {768, 1024}};
};

/// Threads of this process whose names begin so.
std::size_t threadsNamed(std::string_view start) {
  std::size_t count = 0;
  // Linux lists each thread of the process as a folder here, with its name in `comm`. A thread may
  // end between the listing and the reading, and then the failed getline leaves it out.
  for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream file(thread.path() / "comm");
    std::string name;
    if (std::getline(file, name) && name.starts_with(start)) ++count;
  }
  return count;
}

TEST_F(Screen, ASoftwareRasteriserPaintsOnAFewThreads) {
  const std::string drawnBy = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // The thread names looked for are those of Mesa's software rasteriser, so with another driver
  // there is nothing to count.
  if (drawnBy.find("llvmpipe") == std::string::npos) GTEST_SKIP() << "drawn by " << drawnBy;
  EXPECT_THAT(threadsNamed("llvmpipe-"), testing::AllOf(testing::Ge(1U), testing::Le(4U)));
}

// At (100, 100) the red square's z of 1 beats the later green one; at (300, 100) z is equal and
// the later wins. Children are placed from their parent's lower left corner, here (450, 50), so
// the green child covers x from 500 to 600 and, with z -1, shows only beyond the parent's edge at
// 550. The blue one's global z of 1 beats even the white square's z of 100.
TEST_F(Screen, DrawsByZThenArrivalAndGlobalZFirst) {
  addSquare(layer(), red, {100, 100}, {.z = 1});
  addSquare(layer(), green, {100, 100});
  addSquare(layer(), red, {300, 100});
  addSquare(layer(), green, {300, 100});
  Sprite& parent = addSquare(layer(), red, {500, 100});
  addSquare(parent, green, {100, 50}, {.z = -1});
  addSquare(parent, blue, {50, 250}).setGlobalZ(1);
  addSquare(layer(), white, {500, 300}, {.z = 100});
  EXPECT_TRUE(
      shows({{{100, 100}, red}, {{300, 100}, green}, {{520, 100}, red}, {{570, 100}, green}, {{500, 300}, blue}}));
}

// The second picture is anchored at its lower left corner, covers 300 to 400 by 100 to 200, and
// has its red quarter on the right. The third is turned clockwise, which brings the red quarter
// from the top left to the top right.
TEST_F(Screen, FlipsAndTurnsPictures) {
  addSprite(layer(), "quarters.png", {100, 100});
  addSprite(layer(), "quarters.png", {300, 100}, {.anchor = {0, 0}, .flipped = true});
  addSprite(layer(), "quarters.png", {600, 100}, {.rotation = 90});
  EXPECT_TRUE(shows({{{75, 125}, red}, {{75, 75}, blue}, {{325, 175}, green}, {{375, 175}, red}, {{625, 125}, red}}));
}

// The picture covers x from 100 to 300, its texels' centres at 150 and 250, so x = 200 is halfway
// between them. Mixing colours already multiplied by their opacity gives red 64 and no green
// there; mixing plain colours would leave about 32 of green.
TEST_F(Screen, BlendsWithoutFringes) {
  makePicture("glass.png", 2, 1, [](int x, int) { return x == 0 ? Colour{255, 0, 0, 128} : Colour{0, 255, 0, 0}; });
  addSquare(layer(), blue, middle, {.scale = 20});
  addSprite(layer(), "glass.png", {200, 200}, {.scale = 100});
  addSquare(layer(), red, {500, 200}, {.opacity = 64});
  // Between the two texels the clear one's green must not show.
  EXPECT_TRUE(shows({{{120, 200}, {128, 0, 127}}, {{200, 200}, {64, 0, 191}}, {{500, 200}, {64, 0, 191}}}));
}

// At 100 the texels lie on whole pixels and stay sharp. At 200.5 the centre of pixel 200 falls
// between both texels and gets half of each. At twice the size the centre of pixel 299, at 299.5,
// is a quarter of the way from the red texel's centre at 299 to the green one's at 301, hence 191
// and 64.
TEST_F(Screen, SmoothsPicturesUnlessTheirTexelsFallOnPixels) {
  makePicture("stripes.png", 2, 2, [](int x, int) { return x == 0 ? red : green; });
  addSprite(layer(), "stripes.png", {100, 100});
  addSprite(layer(), "stripes.png", {200.5f, 100});
  addSprite(layer(), "stripes.png", {300, 100}, {.scale = 2});
  addSprite(layer(), "stripes.png", {400, 100}).setTint({255, 255, 255, 128});
  EXPECT_TRUE(shows({{{99, 100}, red},
                     {{100, 100}, green},
                     {{200, 100}, {128, 128, 0}},
                     {{299, 100}, {191, 64, 0}},
                     {{399, 100}, {128, 0, 0}}}));
}

TEST_F(Screen, TrimmingLosesNoPixel) {
  // Lone specks, with the columns up to 20 and the rows from 900 down left empty, so that there
  // are margins to trim and a row or column too many taken off loses green. The picture lies texel
  // on pixel, so one index serves for both.
  const auto paint = [](int x, int y) { return (x * x + y * 7) % 997 == 0 && x > 20 && y < 900 ? green : transparent; };
  makePicture("specks.png", 768, 1024, paint);
  addSprite(layer(), "specks.png", middle);
  const std::vector<Colour> pixels = offscreen.capture();
  for (int i = 0; i < 768 * 1024; ++i) ASSERT_NEAR(pixels[i].green, paint(i % 768, i / 768).green, 3) << i;
}

TEST_F(Screen, LeavesOutOnlyWhatCannotBeSeen) {
  // The hole is ten texels square. Stretched over the screen by 7.68 and 10.24, it covers x from
  // 153.6 to 230.4 and y from 204.8 to 307.2, which takes in the whole small red square around
  // (192, 256).
  makePicture("holed.png", 100, 100, [](int x, int y) { return x / 10 == 2 && y / 10 == 7 ? transparent : blue; });
  addSquare(layer(), red, {192, 256}, {.scale = 0.2f});
  // The children here have nothing wrong with them: they must go because their parent is hidden or
  // scaled to nothing. The last square ends at x = -10, off the screen. That leaves the small
  // square as the one stamp.
  addSquare(addSquare(layer(), red, middle, {.hidden = true}), red, {});
  addSquare(addSquare(layer(), red, middle, {.scale = 0}), red, {});
  addSquare(layer(), red, middle, {.opacity = 0});
  addSquare(layer(), red, {-60, 0});
  EXPECT_EQ(stampCount(), 1);

  Sprite& cover = addSprite(layer(), "white.png", middle, {.scale = {7.68f, 10.24f}});
  // The cover is opaque and fills the screen, so the square under it is dropped and the cover is
  // the one stamp. At opacity 254 the square would shine through, and both must be drawn.
  EXPECT_EQ(stampCount(), 1);
  cover.setOpacity(254);
  EXPECT_EQ(stampCount(), 2);
  cover.setOpacity(255);
  // Still a cover of full size and opacity, but its picture has a clear patch, so what lies under
  // it may not be dropped.
  cover.setPicture("holed.png");
  EXPECT_TRUE(shows({{{192, 256}, red}}));
}

// Each bar is empty until its percentage is set. At 40 the first shows x from 50 to 90 and the
// second y from 50 to 90. A picture squeezed into the bar would change quarters at 70, and show
// green at (88, 125) and red at (275, 88).
TEST_F(Screen, BarsCropTheirPicture) {
  Bar& across = layer().add<Bar>("quarters.png", Bar::Fill::Rightward);
  Bar& up = layer().add<Bar>("quarters.png", Bar::Fill::Upward);
  across.setPosition({100, 100});
  up.setPosition({300, 100});
  EXPECT_TRUE(shows({{{51, 125}, black}}));
  across.setPercent(40);
  up.setPercent(40);
  EXPECT_TRUE(shows({{{88, 125}, red}, {{92, 125}, black}, {{275, 88}, blue}, {{275, 92}, black}}));
}

// A dot is round and takes a radius: (117, 117) is about 24 from its centre, outside 20. A point
// is a square and takes its side: 40 reaches 20 each way, corners included. The segment takes half
// its width: (500, 708) is about 5.7 from the line, outside 3.
TEST_F(Screen, MarksAddUpFadeAndClear) {
  auto& drawing = layer().add<Drawing>();
  drawing.drawDot({100, 100}, 20, red);
  drawing.drawPoint({200, 100}, 40, green);
  EXPECT_TRUE(shows({{{100, 117}, red}, {{117, 117}, black}, {{217, 117}, green}, {{222, 100}, black}}));
  drawing.drawSegment({300, 500}, {700, 900}, 3, blue);
  EXPECT_TRUE(shows({{{100, 117}, red}, {{500, 700}, blue}, {{500, 708}, black}}));
  drawing.setOpacity(128);
  EXPECT_TRUE(shows({{{100, 100}, {128, 0, 0}}}));
  drawing.clear();
  // A wide stroke right over the old dot, but transparent: it must add nothing, nor bring back
  // what was cleared.
  drawing.drawSegment({50, 50}, {250, 50}, 90, transparent);
  EXPECT_TRUE(shows({{{100, 100}, black}, {{500, 700}, black}}));
}

// The popup shrinks about the middle of the frame and is then moved up by 100, so a stencil mark
// at (184, 512) opens at 384 - 200 / 2 = 284 and 512 + 100 = 612, and its radius of 40 becomes 20.
// While the stencil is empty, nothing of the clip shows. The red square comes after the clip and
// must not be cut by it.
TEST_F(Screen, ClipsInsideAScaledPopup) {
  auto& popup = layer().add<Layer>();
  popup.setScale(0.5f);
  popup.setPosition({0, 100});
  auto& clip = popup.add<Clip>();
  addSquare(clip, green, middle, {.scale = 6});
  addSquare(layer(), red, {100, 100});
  EXPECT_TRUE(shows({{{384, 612}, black}}));
  // The colour of a mark in the stencil does not matter: this transparent one opens a hole just as
  // the blue one below does.
  clip.stencil().drawDot({184, 512}, 40, transparent);
  EXPECT_TRUE(shows({{{284, 612}, green}, {{310, 612}, black}, {{100, 100}, red}}));
  clip.stencil().drawDot({584, 712}, 40, blue);
  EXPECT_TRUE(shows({{{284, 612}, green}, {{484, 712}, green}, {{384, 612}, black}, {{484, 750}, black}}));
  clip.stencil().clear();
  EXPECT_TRUE(shows({{{284, 612}, black}}));
}

TEST_F(Screen, RenderTextureCapturesAtOnceAndUpsideDown) {
  addSquare(layer(), blue, middle, {.scale = 20});
  auto& drawing = layer().add<Drawing>();
  drawing.drawPoint({184, 912}, 50, red);
  RenderTexture photo({768, 1024}, Filter::Nearest);
  photo.capture(drawing);
  // Cleared before the first frame is painted, so the red that shows can have come only from the
  // capture.
  drawing.clear();
  auto& print = layer().add<Sprite>(photo.texture());
  print.setPosition(middle);
  // The photograph is upside down: the mark at y = 912 shows at 1024 - 912 = 112. Where nothing
  // was drawn it is clear and lets the blue through.
  EXPECT_TRUE(shows({{{184, 112}, red}, {{184, 912}, blue}}));
  // A negative height sets the photograph upright again. The mark is then at 384 - 200 * 0.4 = 304
  // and 512 + 400 * 0.4 = 672.
  print.setScale({0.4f, -0.4f});
  EXPECT_TRUE(shows({{{304, 672}, red}, {middle, blue}}));
}

TEST_F(Screen, GridsBendOnlyTheirChildren) {
  addSquare(layer(), blue, middle, {.scale = 20});
  auto& grid = layer().add<Grid>();
  addSquare(grid, red, {100, 100});
  const std::vector<Colour> flat = offscreen.capture();

  // Both bends run at once on one grid. The blue square is not a child of the grid, so points away
  // from the lens stay blue throughout.
  grid.run(waves(1s, {10, 5}, 1, 60), lens(1s, {24, 32}, {100, 100}, 120));
  pass(15);
  const std::vector<Colour> early = offscreen.capture();
  EXPECT_TRUE(shows({{{100, 100}, red}, {{250, 100}, blue}, {middle, blue}}));
  pass(30);
  EXPECT_TRUE(early != flat && early != offscreen.capture());
  pass(30);
  // By now 75 steps have passed, more than the second that the bends last. The flat square starts
  // at x = 50, so red at (40, 50) shows that the lens still holds once it has run out.
  EXPECT_TRUE(shows({{{40, 50}, red}, {middle, blue}}));
}

TEST_F(Screen, ShadedSpritesShareAProgramButNotItsUniforms) {
  // Two sprites with the same program and different values: uniforms left over from the first
  // would paint the second at full brightness.
  struct Mixed : ShadedSprite {
    using ShadedSprite::ShadedSprite;
    Uniforms uniforms() const override { return {{"u_mix", mix}, {"u_share", share}}; }
    // GLSL reads the nine numbers column by column, so red picks out the first column, (0, 1, 0),
    // and turns green. Read row by row, it would turn blue.
    Matrix3 mix{0, 1, 0, 0, 0, 1, 1, 0, 0};
    float share = 1;
  };
  director.shaders().add("mix", R"(
      precision mediump float;
      uniform sampler2D u_texture; uniform mat3 u_mix; uniform float u_share; varying vec2 v_texCoord;
      void main() { gl_FragColor = vec4(u_mix * texture2D(u_texture, v_texCoord).rgb * u_share, 1.0); })");
  layer().add<Mixed>("quarters.png", director.shaders().find("mix")).setPosition({100, 100});
  auto& dim = layer().add<Mixed>("quarters.png", director.shaders().find("mix"));
  dim.setPosition({300, 100});
  dim.share = 0.5;
  EXPECT_TRUE(shows({{{75, 125}, green}, {{275, 125}, {0, 128, 0}}}));
}

TEST_F(Screen, AdditiveParticlesAddTheirLight) {
  addSquare(layer(), blue, middle);
  // Two red particles of size 20 on the blue square, covering x from 350 to 370 and from 400 to
  // 420. The first hides the blue; the second adds to it and gives (255, 0, 255). The middle, at
  // 384, lies between them.
  for (const bool additive : {false, true}) {
    auto effect = std::make_shared<ParticleEffect>();
    effect->texture = "white.png";
    effect->additive = additive;
    effect->burst = 1;
    effect->life = {1, 1};
    effect->size = {20, 20};
    effect->opacity = {1};
    effect->colours = {red};
    layer().add<Emitter>(effect, 1).setPosition({additive ? 410.0f : 360.0f, 512});
  }
  pass(1);
  EXPECT_TRUE(shows({{{360, 512}, red}, {{410, 512}, {255, 0, 255}}, {middle, blue}}));
}

TEST_F(Screen, LabelsFollowTheirText) {
  // Fonts are looked up in the fixture's own folder, which holds nothing but the two pictures
  // until this copy.
  std::filesystem::copy(TIDY_ASSETS_DIR "/arial.ttf", assets.path());
  auto& label = layer().add<Label>("1", "arial.ttf", 40);
  label.setPosition(middle);
  label.setTint(red);
  // Counts pixels of pure red only, so the smoothed edges of the digits are left out on both sides
  // of the comparison.
  const auto inkOfOne = std::ranges::count(offscreen.capture(), red);
  label.setText("100");
  EXPECT_GT(inkOfOne, 30);
  EXPECT_GT(std::ranges::count(offscreen.capture(), red), 2 * inkOfOne);
}

// The old scene stands still, so once a picture of it has been taken, it goes with the pictures that only it showed.
TEST_F(Screen, CrossFadesFromAPictureOfTheOldSceneAndFreesItsPictures) {
  addSprite(layer(), "quarters.png", {100, 100});
  // A weak pointer, since a shared one would itself keep the picture alive and the last check
  // could not hold.
  const std::weak_ptr<Texture> old = graphics().loadTexture("quarters.png");
  auto next = sceneOf<Layer>();
  addSquare(*next, blue, {100, 100});
  director.replaceScene(std::move(next), 1s);
  pass(1);
  EXPECT_FALSE(old.expired());
  pass(15);
  // A quarter of the fade has gone: red is down to 255 * 0.75 = 191 and blue up to 64. These are
  // also the first frames painted since the change of scene, so the picture of the old scene has
  // been taken by the next line.
  EXPECT_TRUE(shows({{{75, 125}, {191, 0, 64}}}));
  EXPECT_TRUE(old.expired());
  pass(45);
  EXPECT_TRUE(shows({{{75, 125}, blue}}));
}

// Pictures are let go of after frames, now and then.
TEST_F(Screen, LetsGoOfPicturesThatNobodyHasHeldOrAskedForInAWhile) {
  // Steps alone would not do, as the letting go happens when frames are drawn.
  const auto play = [this](int seconds) {
    for (int frame = 0; frame < 60 * seconds; ++frame) {
      pass(1);
      director.draw();
    }
  };
  makePicture("dot.png", 2, 2, [](int, int) { return red; });
  const std::weak_ptr<Texture> forgotten = graphics().loadTexture("white.png");
  const std::weak_ptr<Texture> askedFor = graphics().loadTexture("quarters.png");
  addSprite(layer(), "dot.png", middle);
  const std::weak_ptr<Texture> held = graphics().loadTexture("dot.png");
  play(2);
  // Asking again starts the wait afresh: this picture outlives the forgotten one at three seconds
  // and is gone at five, three seconds after this call. The picture on the sprite stays as long as
  // the sprite holds it.
  graphics().loadTexture("quarters.png");
  EXPECT_FALSE(forgotten.expired());
  play(1);
  EXPECT_TRUE(forgotten.expired());
  EXPECT_FALSE(askedFor.expired());
  play(2);
  EXPECT_TRUE(askedFor.expired());
  EXPECT_FALSE(held.expired());
}

// Each frame is painted only where it differs from the one before, and must come out as if painted in full.
TEST_F(Screen, PaintsOnlyWhatChangedYetAsIfAllWerePainted) {
  auto& renderer = dynamic_cast<Renderer&>(offscreen.graphics());
  addSquare(layer(), blue, middle, {.scale = 5});
  Sprite& low = addSquare(layer(), red, {300, 300});
  Sprite& twin = addSquare(layer(), red, {340, 340});
  Sprite& high = addSquare(layer(), green, {340, 340});
  addSquare(layer(), red, {340, 340}, {.scale = 0.5f});
  auto& drawing = layer().add<Drawing>();
  auto& clip = layer().add<Clip>();
  addSprite(clip, "quarters.png", {600, 800}, {.scale = 2});
  auto& grid = layer().add<Grid>();
  Sprite& bent = addSquare(grid, white, {100, 900}, {.scale = 0.5f});
  auto& popup = layer().add<Layer>();
  popup.setScale(0.5f);
  Sprite& inPopup = addSprite(popup, "quarters.png", {500, 200}, {.rotation = 30});
  Sprite& model = addSquare(layer(), green, {50, 50}, {.scale = 0.5f});
  RenderTexture photo({200, 200});
  auto& print = layer().add<Sprite>(photo.texture());
  print.setPosition({650, 100});
  // Wholly under the picture added next, which is 160 wide and opaque and ends at x = 240. The
  // green square is centred on that edge, so its move uncovers both the picture and what is beside
  // it.
  addSquare(layer(), red, {160, 680});
  addSprite(layer(), "quarters.png", {160, 680}, {.scale = 1.6f});
  Sprite& overTheEdge = addSquare(layer(), green, {240, 680});

  // The changes are made one after another on the same scene and build on each other: the dot over
  // the last one needs the last one, and a second photograph needs the first. A new change has to
  // fit what those before it leave behind.
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"nothing", [] {}},
      {"a move by a fraction of a pixel",
       [&] {
         low.setPosition({300.3f, 299.6f});
       }},
      {"a tint", [&] { high.setTint(blue); }},
      {"an opacity", [&] { high.setOpacity(100); }},
      {"a picture", [&] { low.setPicture("quarters.png"); }},
      {"a place in the order", [&] { twin.setZ(1); }},
      {"a global z", [&] { low.setGlobalZ(5); }},
      {"a move over the edge of a picture that hides what is under it",
       [&] {
         overTheEdge.setPosition({246, 683.5f});
       }},
      {"a hidden sprite", [&] { high.setVisible(false); }},
      {"a turn inside a scaled layer", [&] { inPopup.setRotation(75); }},
      {"a dot",
       [&] {
         drawing.drawDot({150, 500}, 12, red);
       }},
      {"a dot over the last one",
       [&] {
         // Same centre and radius, another colour: the drawing keeps its place and size, so
         // nothing but its content tells the two frames apart.
         drawing.drawDot({150, 500}, 12, green);
       }},
      {"a dot that widens the drawing",
       [&] {
         drawing.drawDot({170, 520}, 12, green);
       }},
      {"a first hole in a stencil",
       [&] {
         clip.stencil().drawDot({600, 800}, 30, white);
       }},
      {"a wider hole on the same canvas",
       [&] {
         clip.stencil().drawSegment({600, 800}, {605, 805}, 30, white);
       }},
      {"a hole that widens the canvas",
       [&] {
         clip.stencil().drawSegment({600, 800}, {640, 840}, 30, white);
       }},
      {"a moved mask",
       [&] {
         clip.setPosition({-20, 10});
       }},
      {"a photograph", [&] { photo.capture(model); }},
      {"another photograph in the same place",
       [&] {
         model.setTint(red);
         // The print still shows the same texture in the same place; what has changed is the
         // picture inside it.
         photo.capture(model);
       }},
      {"a grid that bends",
       [&] {
         grid.run(lens(1s, {24, 32}, {100, 900}, 120));
       }},
      {"a frame of the grid", [&] { pass(1); }},
      {"a move under the grid",
       [&] {
         bent.setPosition({110, 890});
         pass(1);
       }},
      {"waves",
       [&] {
         grid.run(waves(1s, {10, 5}, 1, 60));
         pass(3);
       }},
      {"a cleared drawing", [&] { drawing.clear(); }},
      {"a layer hidden", [&] { popup.setVisible(false); }},
  };
  // Gives the renderer a frame to compare with. Without it the first change would be painted in
  // full and prove nothing.
  offscreen.capture();
  for (std::size_t place = 0; place < changes.size(); ++place) {
    const auto& [change, make] = changes[place];
    // The second half are painted on a picture of the screen, which is then copied to the window.
    if (place == changes.size() / 2) {
      // Of 25 changes, the first 12 are painted on the window itself and the rest, from the dot
      // that widens the drawing on, through the picture. The capture after the switch gives that
      // picture its first full frame.
      renderer.setWindowKeepsFrames(false);
      offscreen.capture();
    }
    make();
    // The partial frame has to be read first: after repaintAll, the next capture paints everything
    // and would hide a place that was missed. The two must agree exactly, without the tolerance
    // that `shows` allows.
    const std::vector<Colour> partly = offscreen.capture();
    renderer.repaintAll();
    EXPECT_TRUE(partly == offscreen.capture()) << change;
  }
}

/// All of the window, the bottom row first.
std::vector<Colour> windowPixels() {
  std::vector<Colour> pixels(std::size_t{768} * 1024);
  // Reads whatever framebuffer is bound, so call it right after a frame has been painted to the
  // window. Unlike a capture, its rows are not turned round.
  glReadPixels(0, 0, 768, 1024, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// A swapped window holds whatever it held before each frame: all of it must be painted again, the bars black.
TEST_F(Screen, ASwappedWindowShowsTheWholeScreenWithBlackBarsBesideIt) {
  auto& renderer = dynamic_cast<Renderer&>(offscreen.graphics());
  addSquare(layer(), white, middle, {.scale = 11});
  renderer.setWindowKeepsFrames(false);
  const Viewport screen{100, 50, 384, 512};
  renderer.setViewport(screen);
  for (const char* frame : {"the first frame", "a frame in which nothing changed"}) {
    // The window is made red before each frame, so a pixel that the frame leaves unpainted is
    // counted as wrong, in the picture as well as in the bars. The second frame has no changes to
    // lean on.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    director.draw();
    const std::vector<Colour> window = windowPixels();
    int wrong = 0;
    for (int y = 0; y < 1024; ++y) {
      for (int x = 0; x < 768; ++x) {
        const bool inside =
            x >= screen.x && x < screen.x + screen.width && y >= screen.y && y < screen.y + screen.height;
        const Colour found = window[static_cast<std::size_t>(y) * 768 + x];
        // Opacity is dropped before comparing, as only the colour counts here. Wrong pixels are
        // added up so that a bad frame gives one failure and not thousands.
        wrong += Colour{found.red, found.green, found.blue} != (inside ? white : black) ? 1 : 0;
      }
    }
    EXPECT_EQ(wrong, 0) << frame;
  }
}

// Painted through a picture of the screen, as for a window that says nothing of its pixels, a frame comes out as it
// does on the window itself: the right way up, in its colours, down to the pixels along slanting edges.
TEST_F(Screen, AWindowThatSaysNothingShowsWhatOneThatKeepsItsFramesShows) {
  auto& renderer = dynamic_cast<Renderer&>(offscreen.graphics());
  addSprite(layer(), "quarters.png", middle, {.scale = 4});
  Sprite& turning = addSprite(layer(), "quarters.png", {200, 300}, {.rotation = 20});
  addSquare(layer(), green, {600, 150}, {.scale = 0.7f}).setOpacity(120);
  const auto frames = [&] {
    // Set back first, so that both runs start from the same scene. The turn to 35 then changes a
    // part of the screen, and the second frame of each run is painted only there.
    turning.setRotation(20);
    std::vector<std::vector<Colour>> shown{offscreen.capture()};
    turning.setRotation(35);
    shown.push_back(offscreen.capture());
    return shown;
  };
  const std::vector<std::vector<Colour>> onTheWindow = frames();
  renderer.setWindowKeepsFrames(false);
  const std::vector<std::vector<Colour>> throughAPicture = frames();
  EXPECT_TRUE(onTheWindow.front() == throughAPicture.front()) << "painted in full";
  EXPECT_TRUE(onTheWindow.back() == throughAPicture.back()) << "painted where it changed";
}

/// Puts pixels, the top row first, on the whole window, as a swapped buffer brings back those last painted on it.
void putOnWindow(const std::vector<Colour>& pixels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // No mipmaps are made, and GL's default filter would need them. Nearest also copies the pixels
  // unchanged, as picture and window are the same size.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 768, 1024, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  const Program copy(R"(
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })");
  // Maps the window's -1 to 1 onto the texture's 0 to 1 and turns y round: the top of the window,
  // y = 1, gets v = 0, where the first row of pixels lies.
  const auto corner = [](float x, float y) { return Vertex{{x, y}, {(x + 1) / 2, (1 - y) / 2}, {}, {}}; };
  const std::array quad{corner(-1, -1), corner(1, -1), corner(-1, 1), corner(-1, 1), corner(1, -1), corner(1, 1)};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, 768, 1024);
  // The pixels must replace those on the window, opacity included, not mix with them. Blending
  // stays off and the whole window stays the viewport, so the frame painted next has to set its
  // own.
  glDisable(GL_BLEND);
  copy.use({}, quad.data());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glDrawArrays(GL_TRIANGLES, 0, quad.size());
  glDeleteTextures(1, &texture);
}

// A window whose pixels come back a few frames old, as a chain of swapped buffers brings them, is painted wherever
// anything changed since; where their age is not known, or too great, all of it is.
TEST_F(Screen, ASwappedWindowIsPaintedWhereverItsPixelsAreOutOfDate) {
  auto& renderer = dynamic_cast<Renderer&>(offscreen.graphics());
  addSquare(layer(), blue, middle, {.scale = 5});
  Sprite& glider = addSquare(layer(), red, {100, 200});
  Sprite& blinker = addSquare(layer(), green, {600, 800});
  const auto setUp = [&](std::size_t frame) {
    glider.setPosition({100 + 40 * static_cast<float>(frame), 200});
    blinker.setVisible(frame % 3 != 0);
  };
  // One age for each frame, 0 where it is not known. No age is greater than the number of its
  // frame, so there is an earlier picture for each one given.
  const std::vector<int> ages{0, 1, 1, 2, 2, 3, 3, 1, 2, 4, 2, 5, 2, 0, 3, 3};
  std::vector<std::vector<Colour>> inFull;
  for (std::size_t frame = 0; frame < ages.size(); ++frame) {
    setUp(frame);
    // Each reference is painted whole, so a place that the partial painting misses cannot be
    // missing here too.
    renderer.repaintAll();
    inFull.push_back(offscreen.capture());
  }
  std::size_t frame = 0;
  // `frame` is read when the renderer asks, so the answer follows the loop below.
  renderer.setBufferAge([&] { return std::optional(ages[frame]); });
  for (; frame < ages.size(); ++frame) {
    setUp(frame);
    const auto age = static_cast<std::size_t>(ages[frame]);
    // Frame 9 has age 4, so the window holds frame 5: the glider is at 300 where it should be at
    // 460, and the green square shows where it should be hidden. With age 0 the window is red, and
    // anything less than painting all of it would leave red behind.
    putOnWindow(age > 0 && age <= frame ? inFull[frame - age] : std::vector(inFull[frame].size(), red));
    EXPECT_TRUE(offscreen.capture() == inFull[frame]) << "frame " << frame << ", pixels " << age << " frames old";
  }
}

/// A window's chain of swapped buffers, each holding what was last painted on it. Each says how old its pixels are, or
/// none does, and each then comes back from a swap holding anything.
class SwapChain {
 public:
  SwapChain(std::size_t buffers, bool tellsAge, const std::vector<Colour>& anything)
      : buffers_(buffers, {anything}), tellsAge_(tellsAge), anything_(anything) {}

  std::optional<int> age() const {
    if (!tellsAge_) return std::nullopt;
    // 0 means that the content is not known, as before a buffer's first swap; no value at all
    // means that the window does not tell. Otherwise the pixels last swapped are 1 old: with two
    // buffers, the one swapped first comes back after the second swap with 2 - 1 + 1 = 2.
    return buffers_.front().swappedAt < 0 ? 0 : swaps_ - buffers_.front().swappedAt + 1;
  }
  /// The one painted on next.
  std::vector<Colour>& painted() { return buffers_.front().pixels; }
  // The buffer swapped last waits at the back. Before the first swap this is one that has never
  // been painted.
  const std::vector<Colour>& shown() const { return buffers_.back().pixels; }
  void swap() {
    buffers_.front().swappedAt = ++swaps_;
    buffers_.push_back(std::move(buffers_.front()));
    buffers_.pop_front();
    // Done to the buffer that has just come to the front, not to the one now shown, whose pixels
    // must last until the next swap.
    if (!tellsAge_) buffers_.front().pixels = anything_;
  }

 private:
  struct Buffer {
    std::vector<Colour> pixels;
    int swappedAt = -1;  ///< never
  };
  std::deque<Buffer> buffers_;
  bool tellsAge_;
  std::vector<Colour> anything_;
  int swaps_ = 0;
};

// A host may leave out the swap of a frame that changed nothing, if it says so, and swap another all the same, as after
// an expose. Through a chain of two or three buffers that say how old they are, or of two that say nothing and come
// back from a swap holding anything, the window then shows every frame as painted in full.
TEST_F(Screen, AWindowSwappedOnlyWhenItsFrameChangedShowsEveryFrame) {
  auto& renderer = dynamic_cast<Renderer&>(offscreen.graphics());
  addSquare(layer(), blue, middle, {.scale = 5});
  Sprite& glider = addSquare(layer(), red, {100, 200});
  // Where it moves; each frame of a run after the first changes nothing.
  const std::vector<float> places{0, 1, 1, 1, 1, 2, 3, 3, 4, 4, 4, 4, 4, 5, 6, 6, 6, 7};
  // All three are frames in which nothing moves, so they would not be swapped otherwise. Frames 10
  // and 11 follow each other, so that a swapped still frame comes right after another.
  const std::set<std::size_t> exposed{3, 10, 11};
  const auto setUp = [&](std::size_t frame) { glider.setPosition({100 + 40 * places[frame], 200}); };
  std::vector<std::vector<Colour>> inFull;
  std::vector<bool> changes;
  for (std::size_t frame = 0; frame < places.size(); ++frame) {
    setUp(frame);
    renderer.repaintAll();
    inFull.push_back(offscreen.capture());
    // The first frame counts as a change, as there is none before it.
    changes.push_back(frame == 0 || places[frame] != places[frame - 1]);
  }
  struct Window {
    std::size_t buffers;
    bool tellsAge;
    const char* name;
  };
  for (const auto& [buffers, tellsAge, name] :
       {Window{2, true, "two buffers"}, {3, true, "three buffers"}, {2, false, "two buffers that say nothing"}}) {
    SwapChain chain(buffers, tellsAge, std::vector(inFull.front().size(), red));
    renderer.setBufferAge([&chain] { return chain.age(); });
    // Starts each window afresh, so that no frame from the window before is taken for what this
    // one holds.
    renderer.repaintAll();
    std::vector<bool> changed;
    std::vector<std::size_t> shownWrong;
    for (std::size_t frame = 0; frame < places.size(); ++frame) {
      setUp(frame);
      // Has to be said before the frame is painted: if the host will swap a still frame, the
      // buffer must be brought up to date even though nothing moved, as it may hold an older
      // frame.
      renderer.setSwapsStillFrames(exposed.contains(frame));
      putOnWindow(chain.painted());
      chain.painted() = offscreen.capture();
      changed.push_back(renderer.lastChange().any());
      // Frame 1 moves and is swapped, frame 2 is still and is not, frame 3 is still but exposed
      // and is swapped. Whether or not a swap took place, the buffer now shown must equal the
      // frame painted in full.
      if (changed.back() || exposed.contains(frame)) chain.swap();
      if (chain.shown() != inFull[frame]) shownWrong.push_back(frame);
    }
    // An exposed frame still reports no change: being swapped must not make it count as one.
    EXPECT_EQ(changed, changes) << name;
    EXPECT_THAT(shownWrong, testing::IsEmpty()) << name;
  }
  renderer.setSwapsStillFrames(true);
}

/// A box of the window as a swap with damage takes it: x, y, width and height, from the lower left corner.
using DamageBox = std::array<EGLint, 4>;

/// The boxes of the last swap with damage.
std::vector<DamageBox> damageSwapped;

// Takes the place of EGL's swap with damage: it swaps nothing and notes the boxes, which come as
// one flat array of four numbers each. A plain function has nowhere of its own to keep them, hence
// the variable outside. It returns EGL_TRUE so that the caller reports success.
EGLBoolean swapWithDamage(EGLDisplay /*display*/, EGLSurface /*surface*/, const EGLint* boxes, EGLint count) {
  const std::span<const EGLint> values(boxes, static_cast<std::size_t>(count) * 4);
  damageSwapped.clear();
  for (std::size_t box = 0; box < values.size(); box += 4) {
    damageSwapped.push_back({values[box], values[box + 1], values[box + 2], values[box + 3]});
  }
  return EGL_TRUE;
}

/// How many pixels of the window differ between two of its pictures, the bottom row first, outside the boxes.
long changedOutside(const std::vector<Colour>& before, const std::vector<Colour>& after,
                    const std::vector<DamageBox>& boxes) {
  long outside = 0;
  for (int y = 0; y < 1024; ++y) {
    for (int x = 0; x < 768; ++x) {
      const auto inside = [x, y](const DamageBox& box) {
        // A box ends before x + width and y + height: one at 10 with width 5 holds 10 to 14.
        return x >= box[0] && x < box[0] + box[2] && y >= box[1] && y < box[1] + box[3];
      };
      const std::size_t pixel = (static_cast<std::size_t>(y) * 768) + x;
      if (before[pixel] != after[pixel] && std::ranges::none_of(boxes, inside)) ++outside;
    }
  }
  return outside;
}

// A window that can be told where a frame changed is told every pixel that did, counted from its lower left corner,
// and little more.
TEST_F(Screen, AWindowSwappedWithDamageIsToldWhereTheFrameChanged) {
  auto& renderer = dynamic_cast<Renderer&>(offscreen.graphics());
  // Smaller than the window and off its corner, so that design units and window pixels differ: the
  // glider's first place, (100, 900), is at 100 + 50 = 150 and 50 + 450 = 500 in the window. Boxes
  // left in design units, or without the offset, would miss it.
  renderer.setViewport({100, 50, 384, 512});
  addSquare(layer(), blue, middle, {.scale = 5});
  Sprite& glider = addSquare(layer(), red, {100, 900}, {.scale = 0.5f});
  Sprite& blinker = addSquare(layer(), green, {600, 120}, {.scale = 0.5f});
  // The first frame is painted in full. It is done with here, so that the frames in the loop
  // report only what moved.
  offscreen.capture();
  std::vector<Colour> before = windowPixels();
  for (int frame = 1; frame < 6; ++frame) {
    glider.setPosition({100 + 60 * static_cast<float>(frame), 900});
    blinker.setVisible(frame % 2 == 0);
    offscreen.capture();
    const std::vector<Colour> after = windowPixels();
    ASSERT_TRUE(swapWindowWithDamage(renderer.lastChange().parts, swapWithDamage));
    long told = 0;
    // Overlapping boxes count twice, which errs on the strict side. The limit is a tenth of the
    // window, 78643 pixels; without it, a box around the whole window would pass the check below.
    for (const auto [x, y, width, height] : damageSwapped) told += static_cast<long>(width) * height;
    EXPECT_LT(told, 768 * 1024 / 10) << "frame " << frame;
    EXPECT_EQ(changedOutside(before, after, damageSwapped), 0) << "frame " << frame;
    before = after;
  }
}

TEST_F(Screen, BadFilesAreNamedAndDrawNothing) {
  std::ofstream(assets / "junk.png") << "this is no picture, however long it goes on";
  // The first 33 bytes, the PNG signature and header, survive, so this file looks like a picture
  // and fails only when its pixels are read. It has not been loaded before, so no earlier copy can
  // stand in.
  std::filesystem::resize_file(assets / "quarters.png", 60);
  for (const char* file : {"absent.png", "junk.png", "quarters.png"}) addSprite(layer(), file, middle);
  layer().add<Label>("1", "absent.ttf", 40);
  EXPECT_TRUE(shows({{middle, black}}));
  // Each name must come up exactly once, in any order, the font's as well as the pictures'.
  EXPECT_THAT(missing, testing::UnorderedElementsAre("absent.png", "junk.png", "quarters.png", "absent.ttf"));
}

}  // namespace
}  // namespace platform
