#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/headless/input_inbox.h"
#include "platform/sdl/controls.h"
#include "platform/sdl/runner.h"

namespace platform {

/// The game as a Java view shows it. The view brings the GL context and the clock, on the one thread that draws, and
/// passes on what it hears, from any thread; in pixels, from the view's upper left corner, as the view reports them.
/// Each call that touches the context leaves bound the framebuffer that was bound when it came.
class JavaView {
 public:
  using Touch = InputInbox::Touch;

  static constexpr int backKey = 4;

  JavaView(engine::Application& game, std::filesystem::path assets);

  /// A surface, in a GL context that may be new. The first starts the game once it has a size, and so does the first
  /// after the game has ended. Each call needs a current GL context, and refuses a side below 0 or longer than the
  /// context can hold. A side of 0 is one that the view does not know yet: nothing is drawn until a call gives both.
  void surfaceCreated(int width, int height);
  /// A new size, or a new surface in the same GL context, which a view that keeps its context tells of so alone. Either
  /// is painted whole at the next frame. The context may still be new, as after a reset that no pause came before.
  /// Refused as `surfaceCreated` refuses, and before the first `surfaceCreated`.
  void surfaceChanged(int width, int height);
  /// The surface is going, with its GL context current or not. Nothing is drawn until a surface comes again.
  void surfaceLost();
  /// `nanoseconds` is the moment of the frame, on any clock that runs steadily. Returns false once the game has ended,
  /// which lets go of everything and silences it. Refuses a frame without a current GL context, even one that would
  /// draw nothing, unless the game has ended, and then draws the next in full; and every frame after a first surface
  /// that could not start the game, until one does.
  bool drawFrame(std::int64_t nanoseconds);
  /// Whether the frame that `drawFrame` drew last may differ from the one before it; not if it drew nothing.
  bool frameChanged() const { return frameChanged_; }
  /// A host that swaps only the frames that changed something has the game paint nothing for the others. By default
  /// the host swaps every frame, and the surface's buffer holds the whole frame after each.
  void swapChangedFramesOnly(bool only) { swap_ = only ? Runner::Swap::IfChanged : Runner::Swap::Always; }
  /// On any thread; the game plays it at its next frame. It follows one finger, the first that comes down while none
  /// is, and hears nothing while paused or without a surface.
  void touch(Touch phase, int pointer, engine::Vec2 pixel) { inbox_.touch(phase, pointer, pixel); }
  /// On any thread, as a touch. The game hears the back key; the system keeps the others.
  void keyReleased(int key) {
    if (key == backKey) inbox_.keyReleased();
  }
  /// Pauses before it does anything that could fail. A pause while the game has a surface needs its GL context current,
  /// to read back what the child has painted, and is refused without it unless the game is paused already; a resume
  /// needs none.
  void setPaused(bool paused);

 private:
  /// Starts the game afresh, from the splash.
  void start();
  /// Draws on the surface that is current from the next frame on, if it has a size.
  void takeSurface(int width, int height);
  void fit(int width, int height);
  /// Keeps what the GL context alone holds, in case it goes.
  void keepCanvases();
  /// Hears what comes only while the game can play it.
  void listen();

  engine::Application& game_;
  std::filesystem::path assets_;
  std::optional<Runner> runner_;
  InputInbox inbox_;
  Viewport area_;
  bool hasSurface_ = false;  ///< with a size
  bool startsAtFirstSize_ = false;
  bool paused_ = false;
  bool mayHaveLostContext_ = false;
  Runner::Swap swap_ = Runner::Swap::Always;
  bool frameChanged_ = false;               ///< by the last call of `drawFrame`
  bool hasEnded_ = false;                   ///< until the next surface starts the game again
  std::optional<std::string> cannotStart_;  ///< why the first surface was refused, until one starts the game
  std::optional<std::int64_t> lastFrame_;   ///< none yet since the game began or came back
};

}  // namespace platform
