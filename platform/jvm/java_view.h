#pragma once

#include <cstdint>
#include <optional>

#include "platform/sdl/controls.h"
#include "platform/sdl/runner.h"

namespace platform {

/// The game as a Java view shows it. The view brings the GL context and the clock and passes on what it hears, all on
/// the one thread that draws; in pixels, from the view's upper left corner, as the view reports them.
class JavaView {
 public:
  enum class Touch { Began, Moved, Ended, Cancelled };

  static constexpr int backKey = 4;

  JavaView(engine::Application& game, std::filesystem::path assets);

  /// The first surface starts the game, and so does the first after the game has ended. Each needs a current GL
  /// context, and refuses a size that the context cannot hold.
  void surfaceCreated(int width, int height);
  void surfaceChanged(int width, int height);
  void surfaceLost();
  /// `nanoseconds` is the moment of the frame, on any clock that runs steadily. Returns false once the game has ended,
  /// which lets go of everything and silences it. Refuses a frame without a current GL context, and then draws the
  /// next in full.
  bool drawFrame(std::int64_t nanoseconds);
  /// Whether the frame that `drawFrame` drew last may differ from the one before it; not if it drew nothing.
  bool frameChanged() const { return frameChanged_; }
  /// A host that swaps only the frames that changed something has the game paint nothing for the others. By default
  /// the host swaps every frame, and the surface's buffer holds the whole frame after each.
  void swapChangedFramesOnly(bool only) { swap_ = only ? Runner::Swap::IfChanged : Runner::Swap::Always; }
  /// The game follows one finger, the first that comes down while none is.
  void touch(Touch phase, int pointer, engine::Vec2 pixel);
  /// The game hears the back key; the system keeps the others.
  void keyReleased(int key);
  /// Pauses before it does anything that could fail.
  void setPaused(bool paused);

 private:
  /// Starts the game afresh, from the splash.
  void start();
  void fit(int width, int height);
  /// Keeps what the GL context alone holds, in case it goes.
  void keepCanvases();
  bool isListening() const { return runner_ && hasSurface_ && !paused_; }

  engine::Application& game_;
  std::filesystem::path assets_;
  std::optional<Runner> runner_;
  Viewport area_;
  bool hasSurface_ = false;
  bool paused_ = false;
  bool mayHaveLostContext_ = false;
  Runner::Swap swap_ = Runner::Swap::Always;
  bool frameChanged_ = false;  ///< by the last call of `drawFrame`
  bool hasEnded_ = false;      ///< until the next surface starts the game again
  std::optional<int> finger_;
  std::optional<std::int64_t> lastFrame_;  ///< none yet since the game began or came back
};

}  // namespace platform
