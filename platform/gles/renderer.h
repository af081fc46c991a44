#pragma once

#include <map>

#include "engine/ports/graphics.h"
#include "platform/gles/damage.h"
#include "platform/gles/program.h"
#include "platform/gles/texture.h"

namespace platform {

/// Pixels of the window, from its lower left corner.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(Viewport, Viewport) = default;
};

/// The half of the graphics port that draws, with OpenGL ES 2 in the current context. Neighbours in the order that
/// share a picture go out in one call.
///
/// It paints a frame only where it differs from the one before, on a picture of the screen that it keeps, and then
/// shows that picture; or on the window itself, if that keeps its frames.
class Renderer : public engine::Graphics {
 public:
  Renderer();

  /// The part of the window that is the game's screen; the rest is black.
  void setViewport(Viewport viewport) { viewport_ = viewport; }
  /// Whether the window still holds the last frame when the next one is painted, as one that is never swapped does.
  /// Then the frames are painted on it straight away, and no picture of the screen is kept beside it.
  void setWindowKeepsFrames(bool keeps);
  /// Paints all of the next frame, as if nothing had been on the screen before.
  void repaintAll() { repaintAll_ = true; }
  /// What was last painted on the screen, the top row first.
  std::vector<engine::Colour> readScreen() const;

  /// Reads every canvas back while the context is still current, so that none is lost if the context is.
  void keepCanvases() { GlTexture::keepCanvases(); }
  /// If the context has been lost since the canvases were kept, makes everything again in the current one: the
  /// programs at once, the pictures and canvases as they are drawn. Otherwise lets go of the canvases' copies.
  void recoverContext();

  std::shared_ptr<engine::Texture> makeCanvas(engine::Size size, engine::Filter filter) override;
  void paintScreen(engine::Size space, std::span<const engine::Stamp> stamps) override;
  void paintCanvas(engine::Texture& canvas, engine::Colour backdrop, std::span<const engine::Stamp> stamps) override;
  void addMarks(engine::Texture& canvas, std::span<const engine::Mark> marks) override;

 protected:
  /// What the renderer knows of the last frame, so that a frame can be painted again as if it had come after it.
  struct Memory {
    Damage damage;
    Damage::Repainted repainted;
  };
  Memory memory() const { return {damage_, repainted_}; }
  void recall(const Memory& memory) {
    damage_ = memory.damage;
    repainted_ = memory.repainted;
  }

 private:
  /// All that the quads of one call must share.
  struct Batch {
    const Program* program = nullptr;
    GLuint texture = 0;
    GLuint mask = 0;
    bool blended = true;
    engine::Uniforms uniforms{};

    friend bool operator==(const Batch&, const Batch&) = default;
  };

  void compilePrograms();
  void aimAt(const engine::Texture& canvas);
  /// Makes the kept picture of the screen fit the viewport, anew if need be; if it changes, all is painted again.
  void keepScreen(engine::Size space);
  /// The parts of the screen that must be painted again, in its pixels from its lower left corner.
  std::vector<engine::Box> damagedPixels(engine::Size space, std::span<const engine::Stamp> stamps);
  /// Paints them on the framebuffer that is bound, where the screen's lower left corner lies at `corner`.
  void paintDamage(std::span<const engine::Box> damage, std::span<const engine::Stamp> stamps, engine::Vec2 corner);
  /// Copies the kept picture to the window.
  void showScreen();
  void paint(engine::Colour backdrop, std::span<const engine::Stamp> stamps);
  const Program& program(std::string_view fragmentSource);
  Batch batchFor(const engine::Stamp& stamp);
  void addStamp(const engine::Stamp& stamp);
  void addMark(const engine::Mark& mark);
  void addQuad(const std::array<Vertex, 4>& corners);
  void begin(Batch batch);
  void flush();

  Viewport viewport_;
  engine::Transform toDevice_;
  std::unique_ptr<GlTexture> picture_;
  Viewport screenViewport_;
  engine::Size screenSpace_;
  bool windowKeepsFrames_ = false;
  Damage damage_;
  Damage::Repainted repainted_;
  bool repaintAll_ = true;
  std::map<std::string, Program, std::less<>> programs_;
  Batch batch_;
  std::vector<Vertex> vertices_;
};

}  // namespace platform
