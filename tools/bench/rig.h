#pragma once

#include <set>

#include "platform/sdl/gl_window.h"
#include "platform/sdl/sdl_graphics.h"

namespace bench {

/// The launcher's graphics in a window that needs no display. It can tell what it was asked to paint, and skim frames.
class Rig : private platform::GlWindow, public platform::SdlGraphics {
 public:
  explicit Rig(const std::filesystem::path& assets);

  /// Takes OpenGL back from another context.
  void makeCurrent() const { SDL_GL_MakeCurrent(get(), context_); }
  /// Draws the director's frame and waits for its last pixel.
  void drawFrame();
  /// Draws the frame drawn last again, in full, and then goes on as if it had not. Returns the processor time of the
  /// drawing alone, in milliseconds.
  double drawFrameInFullAgain();
  /// Likewise, but puts on the screen only the pictures that the scene shows for the first time. That gets through
  /// hours of play in seconds, with everything loaded at the moment when it would be.
  void skimFrame();

  /// From the next frame on, paints each frame as if it followed the one painted last, so that the frame that follows
  /// it can be timed over and over.
  void holdLastFrame() {
    holding_ = true;
    held_.reset();
  }
  void letGo() { holding_ = false; }

  /// Those of the last frame; good until the game moves on.
  const std::vector<engine::Stamp>& stamps() const { return stamps_; }
  /// Canvases and texts have none.
  std::optional<std::filesystem::path> fileOf(const engine::Texture& texture) const;

  std::shared_ptr<engine::Texture> loadTexture(const std::string& file) override;
  std::shared_ptr<engine::Texture> renderText(const std::string& text, const std::string& font, int size) override;
  std::shared_ptr<engine::Texture> makeCanvas(engine::Size size, engine::Filter filter) override;
  void releaseUnused() override;
  void paintScreen(engine::Size space, std::span<const engine::Stamp> stamps) override;

 private:
  /// Not yet shown, in the eyes of a skimmed frame.
  std::shared_ptr<engine::Texture> fresh(std::shared_ptr<engine::Texture> texture);

  std::filesystem::path assets_;
  SDL_GLContext context_ = SDL_GL_GetCurrentContext();
  std::map<std::string, std::weak_ptr<engine::Texture>> loaded_;
  std::set<const engine::Texture*> shown_;
  std::vector<engine::Stamp> stamps_;
  bool skimming_ = false;
  bool holding_ = false;
  std::optional<Memory> held_;
};

/// A game that lacks an asset is not worth measuring.
[[noreturn]] void failOnMissing(const std::string& file);

}  // namespace bench
