/*
 * Paints a scene, has its canvases copied to memory, puts a fresh GL context in place of the old
 * one and checks that the pixels come back. keepCanvases has to run while the old context is still
 * current, as the new one has nothing to read back; recoverContext, or forgetContext for textures
 * alone, follows once the new one is current. One test leaves out the loss, to see the copy
 * dropped.
 */
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/drawing.h"
#include "engine/sprite.h"
#include "platform/gles/renderer.h"
#include "platform/plist/plist_library.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl.h"

namespace platform {
namespace {

using namespace engine;

constexpr Colour red{255, 0, 0};
constexpr Colour blue{0, 0, 255};

/// A scene with a picture, a mask and a drawing, on the real renderer, whose GL context can be lost.
class LostContext : public testing::Test {
 protected:
  LostContext() {
    director.runScene(sceneOf<Layer>());
    Layer& layer = *director.scene()->layer<Layer>();
    addSprite(layer, "bg_mainpck.png", {384, 512});
    auto& clip = layer.add<Clip>();
    addSprite(clip, "Playpck.png", {300, 400}, {.scale = 2});
    clip.stencil().drawDot({300, 400}, 120, {});
    drawing = &layer.add<Drawing>();
    drawing->drawSegment({100, 900}, {700, 700}, 30, red);
  }

  /// Counts y from the bottom, as design units do.
  static Colour at(const std::vector<Colour>& pixels, int x, int y) {
    return pixels.at(static_cast<std::size_t>((1023 - y) * 768 + x));
  }
  Renderer& renderer() { return dynamic_cast<Renderer&>(offscreen.graphics()); }
  /// As when an app comes back to a context that has lost everything that it held.
  void loseContext() {
    // SDL makes a context current as it creates it, so GL calls after this go to the new, empty
    // one. Its owner is declared after `offscreen` and is therefore destroyed before it.
    window = SDL_GL_GetCurrentWindow();
    newContext.reset(SDL_GL_CreateContext(window));
    ASSERT_TRUE(newContext) << SDL_GetError();
  }

  Offscreen offscreen{TIDY_ASSETS_DIR, [](const std::string& file) { FAIL() << file; }};
  PlistLibrary particles{TIDY_ASSETS_DIR, {}};
  SilentSpeaker speaker;
  MemoryStore store;
  SeededRandom random{1};
  Director director{{offscreen.graphics(), particles, speaker, store, random}, {768, 1024}};
  SDL_Window* window = nullptr;
  Owned<void, SDL_GL_DeleteContext> newContext;
  Drawing* drawing = nullptr;
};

TEST_F(LostContext, EverythingComesBackAsItWas) {
  const std::vector<Colour> before = offscreen.capture();
  renderer().keepCanvases();
  loseContext();
  renderer().recoverContext();
  EXPECT_TRUE(offscreen.capture() == before);

  drawing->drawDot({384, 100}, 20, blue);
  EXPECT_EQ(at(offscreen.capture(), 384, 100), blue) << "a canvas can still be drawn on";
}

TEST_F(LostContext, AContextThatLastsKeepsItsOwnAndLetsGoOfTheCopy) {
  ASSERT_EQ(at(offscreen.capture(), 400, 800), red);
  constexpr std::size_t side = 2048;
  const GlTexture canvas({side, side}, Filter::Nearest);
  const auto inUse = [] {
    // glibc counts large blocks, which it maps on their own, in hblkhd and not in uordblks. The
    // canvas takes 2048 * 2048 * 4 bytes, 16 MiB, and could go unseen without it.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
  };
  const std::size_t before = inUse();
  renderer().keepCanvases();
  ASSERT_GE(inUse(), before + side * side * 4) << "the canvas is read back";
  // Cleared after the copy was taken: if the copy were brought back, the segment would be red
  // again at (400, 800), its midpoint.
  drawing->clear();
  renderer().recoverContext();
  EXPECT_NE(at(offscreen.capture(), 400, 800), red) << "the copy kept for nothing is not brought back";
  EXPECT_LT(inUse(), before + side * side) << "nor does it stay in memory";
}

TEST_F(LostContext, ACanvasInTheWindowsByteOrderComesBackInItsColours) {
  const GlTexture canvas({4, 4}, Filter::Nearest, GL_BGRA_EXT);
  glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer());
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  GlTexture::keepCanvases();
  loseContext();
  GlTexture::forgetContext();
  // Asked for again, not remembered, because a framebuffer's name belongs to the context it was
  // made in. The pixel is read as RGBA, so red and blue changing places on the way would show as
  // blue.
  glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer());
  Colour found{};
  glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &found);
  EXPECT_EQ(found, red);
}

}  // namespace
}  // namespace platform
