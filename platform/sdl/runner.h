#pragma once

#include "engine/application.h"
#include "platform/plist/plist_library.h"
#include "platform/sdl/file_store.h"
#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl/sdl_speaker.h"

namespace platform {

/// The game on the ports that it plays on, and the director that drives it: what every host of ours shares. A host
/// brings the GL context and the clock, and passes on what it hears.
class Runner {
 public:
  /// Needs a current GL context, which must outlive it. Plays without sound if there is no sound device.
  Runner(engine::Application& game, const std::filesystem::path& assets, const MissingAsset& onMissing);

  engine::Director& director() { return director_; }
  Renderer& renderer() { return graphics_; }

  /// Runs the launch handler; throws if the game does not start.
  void launch();
  /// The game's part of the drawing surface, in pixels from its lower left corner. The game is stretched over it.
  void fit(Viewport area);
  /// Lets the time pass that has really passed, in the steps that fit into it, and returns how many it took.
  int advance(engine::Seconds passed);
  /// Whether the host swaps the window after a frame that changed nothing.
  enum class Swap { Always, IfChanged };
  /// Paints the frame as things stand, and answers whether it differs from the frame before it; if it does, the host
  /// must swap the window. If it does not, the window shows it already: a host that swaps it `Always` loses nothing,
  /// and one that swaps `IfChanged` must not swap it, since nothing has been painted.
  bool draw(Swap swap = Swap::Always);
  /// In the background nothing happens and nothing sounds, and that time is never made up.
  void setInBackground(bool inBackground);
  bool isInBackground() const { return inBackground_; }

 private:
  engine::Application& game_;
  SdlGraphics graphics_;
  PlistLibrary particles_;
  std::unique_ptr<SdlSpeaker> speaker_;  ///< null without a sound device
  SilentSpeaker silence_;
  FileStore store_{preferencesFile()};
  SeededRandom random_{std::random_device()()};
  engine::Director director_;
  bool inBackground_ = false;
};

}  // namespace platform
