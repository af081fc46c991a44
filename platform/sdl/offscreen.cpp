/*
 * Paints the director's frames in a hidden window and hands them out as pixels or as a PNG file.
 * Both ways go through `capture`, so a saved picture shows the same drawing that a caller would be
 * given.
 */
#include "platform/sdl/offscreen.h"

#include <SDL_image.h>

#include "platform/sdl/gl_window.h"
#include "platform/sdl/sdl_graphics.h"

namespace platform {

struct Offscreen::Parts {
  Parts(std::filesystem::path assets, MissingAsset onMissing)
      : graphics(std::move(assets), std::move(onMissing), SdlGraphics::Decoding::WhenDrawn) {}

  // Comes before the graphics, so that the GL context is there when they are made and still there
  // when they are destroyed.
  GlWindow window{GlWindow::Display::None, {8, 8, 8, 8, 0, 0, 0}};
  SdlGraphics graphics;
};

Offscreen::Offscreen(std::filesystem::path assets, MissingAsset onMissing)
    : parts_(std::make_unique<Parts>(std::move(assets), std::move(onMissing))) {
  parts_->graphics.setViewport({0, 0, GlWindow::fullWidth, GlWindow::fullHeight});
  parts_->graphics.setWindowKeepsFrames(true);  // It is never swapped.
}

// Defined here because the pointer can delete `Parts` only where that type is complete.
Offscreen::~Offscreen() = default;

engine::Graphics& Offscreen::graphics() { return parts_->graphics; }

std::vector<engine::Colour> Offscreen::capture() {
  engine::director().draw();
  return parts_->graphics.readScreen();
}

void Offscreen::savePng(const std::filesystem::path& file) {
  std::vector<engine::Colour> pixels = capture();
  // The surface borrows the pixels rather than copying them, so the vector must outlive it.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), GlWindow::fullWidth, GlWindow::fullHeight, 32,
                                                           GlWindow::fullWidth * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throw SdlError("cannot write " + file.string());
}

}  // namespace platform
