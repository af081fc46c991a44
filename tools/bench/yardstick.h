#pragma once

#include <optional>

#include "tools/bench/rig.h"

namespace bench {

/// A frame of the game as one of SDL's own 2D renderers draws it in full: the one that goes through the same OpenGL ES
/// driver, or the one that draws with the processor alone.
///
/// Where they differ from the game, SDL has the easier task: it is handed the stamps that are left once the hidden ones
/// are dropped, as finished vertices, and is spared masks and shaders. A blank of the same size stands in for a canvas.
class Yardstick {
 public:
  enum class Driver { Gles, Software };

  Yardstick(const Rig& rig, Driver driver);
  Yardstick(const Yardstick&) = delete;
  Yardstick& operator=(const Yardstick&) = delete;
  ~Yardstick();

  /// Takes the rig's last frame, and readies the pictures that it shows.
  void copyFrame();
  /// Draws the frame and waits for its last pixel. The rig must take OpenGL back afterwards.
  void drawFrame() const;
  /// Makes this renderer's OpenGL context the current one, if it has one, so that a frame can be timed without that.
  void wakeUp() const;
  /// The share of the screen that looks as it did in the rig: the proof that both draw the same.
  double likeness() const;

 private:
  struct Quad {
    SDL_Texture* texture;
    std::array<SDL_Vertex, 4> corners;
  };

  SDL_Texture* textureFor(const engine::Stamp& stamp);

  const Rig& rig_;
  Driver driver_;
  std::vector<engine::Colour> original_;
  platform::Owned<SDL_Window, SDL_DestroyWindow> window_;
  platform::Owned<SDL_Surface, SDL_FreeSurface> surface_;
  platform::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  /// By the texture's serial, which no other texture has; the renderer owns them.
  std::map<std::pair<std::uint64_t, SDL_BlendMode>, SDL_Texture*> textures_;
  std::vector<Quad> quads_;
};

}  // namespace bench
