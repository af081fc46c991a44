#pragma once

#include <deque>
#include <functional>
#include <map>

#include "engine/ports/graphics.h"
#include "platform/gles/damage.h"
#include "platform/gles/framebuffer_copy.h"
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
/// It paints a frame only where it differs from what the window holds: straight on the window, if that says how old
/// its pixels are; or else on a picture of the screen that it keeps, which it then shows.
class Renderer : public engine::Graphics {
 public:
  /// How many frames ago the pixels that the window holds were painted, when a frame begins: 1 if they are the last
  /// frame's, 0 if they are of no use. None if the window does not say.
  using BufferAge = std::function<std::optional<int>()>;

  Renderer();

  /// The part of the window that is the game's screen; the rest is black.
  void setViewport(Viewport viewport) { viewport_ = viewport; }
  /// Where the last frame differs from the one before it, in pixels of the window from its lower left corner.
  struct Change {
    std::vector<engine::Box> parts;  ///< which may overlap
    /// Over all of the window, whose size the renderer does not know, as after a resize or a lost context.
    bool everywhere = false;

    bool any() const { return everywhere || !parts.empty(); }
  };

  /// Asked before each frame. Unless told otherwise, the renderer asks the window of the current context.
  void setBufferAge(BufferAge age);
  /// Whether the window always holds the last frame, as one that is never swapped does; or says nothing of what it
  /// holds.
  void setWindowKeepsFrames(bool keeps);
  /// Paints all of the next frame, as if nothing had been on the screen before.
  void repaintAll() { repaintAll_ = true; }
  /// Whether the window is swapped after each of the next frames even if it changes nothing, as it is unless told
  /// otherwise. If it is not, such a frame is painted nowhere, since the window shows it already; swapping it then
  /// could show an older one. A frame that changes anything must be swapped either way.
  void setSwapsStillFrames(bool swaps) { swapsStillFrames_ = swaps; }
  const Change& lastChange() const { return lastChange_; }
  /// What was last painted on the screen, the top row first.
  std::vector<engine::Colour> readScreen() const;

  /// Reads every canvas back while the context is still current, so that none is lost if the context is.
  void keepCanvases() { GlTexture::keepCanvases(); }
  /// If the current context is a new one, the last having been lost, makes everything again in it: the programs at
  /// once, the pictures and canvases as they are drawn, each canvas from what `keepCanvases` last read of it. Otherwise
  /// lets go of the canvases' copies. Cheap enough for each time that a context may be new.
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
    std::deque<std::vector<engine::Box>> changes;
  };
  Memory memory() const { return {damage_, repainted_, changes_}; }
  void recall(const Memory& memory) {
    damage_ = memory.damage;
    repainted_ = memory.repainted;
    changes_ = memory.changes;
  }

 private:
  /// All that the quads of one call must share.
  struct Batch {
    const Program* program = nullptr;
    GLuint texture = 0;
    GLuint mask = 0;
    bool blended = true;
    const GlTexture* picture = nullptr;  ///< the texture's own, whose sampling may be set
    bool nearest = false;
    engine::Uniforms uniforms{};
    bool upright = true;

    friend bool operator==(const Batch&, const Batch&) = default;
  };

  void compilePrograms();
  void aimAt(const engine::Texture& canvas);
  /// Paints on the window straight away if it knows how old its pixels are, or else on a kept picture of the screen,
  /// made to fit the viewport. If either changes, all is painted again.
  void keepScreen(engine::Size space, bool onWindow);
  /// A canvas for the kept picture, in the window's order of bytes where one can be painted in that order.
  std::unique_ptr<GlTexture> makePicture(engine::Size pixels);
  /// The parts of the screen that have changed since the last frame, in its pixels from its lower left corner, from
  /// those in the stamps' units.
  std::vector<engine::Box> changedPixels(engine::Size space, std::span<const engine::Box> damage);
  /// The parts of the screen that have changed since the frame that is `age` frames old, if it is remembered; a part
  /// too large to gain from is the whole screen.
  std::vector<engine::Box> changedSince(int age) const;
  /// Paints them on the framebuffer that is bound, where the screen's lower left corner lies at `corner`; or, if its
  /// top row comes first, where the screen fills it.
  void paintDamage(std::span<const engine::Box> damage, std::span<const engine::Stamp> stamps, engine::Vec2 corner,
                   bool topRowFirst);
  /// Copies the kept picture to the window.
  void showScreen();
  void paint(engine::Colour backdrop, std::span<const engine::Stamp> stamps);
  const Program& program(std::string_view fragmentSource);
  Batch batchFor(const engine::Stamp& stamp);
  /// Where it is opaque throughout the part of the target that is painted, it needs no blending.
  void addStamp(const engine::Stamp& stamp, bool opaqueHere = false);
  void addMark(const engine::Mark& mark);
  void addQuad(const std::array<Vertex, 4>& corners);
  void begin(Batch batch);
  void flush();

  Viewport viewport_;
  engine::Transform toDevice_;
  engine::Transform toPixels_;  ///< from the units of the target to its pixels
  std::unique_ptr<GlTexture> picture_;
  FramebufferCopy framebufferCopy_;
  Viewport screenViewport_;
  engine::Size screenSpace_;
  BufferAge bufferAge_;
  bool onWindow_ = false;
  Damage damage_;
  Damage::Repainted repainted_;
  /// Those of the last few frames, the newest first.
  std::deque<std::vector<engine::Box>> changes_;
  Change lastChange_;
  bool swapsStillFrames_ = true;
  bool repaintAll_ = true;
  std::map<std::string, Program, std::less<>> programs_;
  Batch batch_;
  std::vector<Vertex> vertices_;
  /// Around the stamps whose quads are in `vertices_`.
  engine::Box batchBounds_;
};

}  // namespace platform
