#pragma once

#include "tools/bench/rig.h"

namespace bench {

/// One frame of the game as SDL's own 2D renderer draws it, through the same OpenGL ES driver.
///
/// Where the two differ, SDL has the easier task: it is handed the stamps that are left once the hidden ones are
/// dropped, as finished vertices, and is spared masks and shaders. A blank of the same size stands in for a canvas.
class Yardstick {
 public:
  /// Copies the rig's last frame.
  explicit Yardstick(const Rig& rig);
  Yardstick(const Yardstick&) = delete;
  Yardstick& operator=(const Yardstick&) = delete;
  ~Yardstick();

  /// Draws the frame and waits for its last pixel. The rig must take OpenGL back afterwards.
  void drawFrame() const;
  /// The share of the screen that looks as it did in the rig: the proof that both draw the same.
  double likeness() const;

 private:
  struct Quad {
    SDL_Texture* texture;
    std::array<SDL_Vertex, 4> corners;
  };

  SDL_Texture* textureFor(const engine::Stamp& stamp);

  const Rig& rig_;
  std::vector<engine::Colour> original_;
  platform::Owned<SDL_Window, SDL_DestroyWindow> window_;
  platform::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  std::map<std::pair<const engine::Texture*, SDL_BlendMode>, SDL_Texture*> textures_;  ///< the renderer owns them
  std::vector<Quad> quads_;
};

}  // namespace bench
