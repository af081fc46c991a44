/*
 * Puts the game's ports and its director together, and passes the host's calls on to them. Sound
 * is optional: without a speaker the director is given the silent one, and suspending is skipped.
 */
#include "platform/sdl/runner.h"

#include <utility>

namespace platform {
namespace {

std::unique_ptr<SdlSpeaker> openSpeaker(const std::filesystem::path& assets, const MissingAsset& onMissing) {
  try {
    return std::make_unique<SdlSpeaker>(assets, onMissing);
  } catch (const SdlError&) {
    return nullptr;
  }
}

}  // namespace

// The ports are declared before the director, so they are ready when it is handed them and are
// destroyed after it.
Runner::Runner(engine::Application& game, const std::filesystem::path& assets, const MissingAsset& onMissing)
    : game_(game),
      graphics_(assets, onMissing, SdlGraphics::Decoding::Ahead),
      particles_(assets, onMissing),
      speaker_(openSpeaker(assets, onMissing)),
      director_(
          {graphics_, particles_, speaker_ ? static_cast<engine::Speaker&>(*speaker_) : silence_, store_, random_},
          {}) {}

void Runner::launch() {
  if (!game_.onLaunch()) throw std::runtime_error("the game did not start");
}

void Runner::fit(Viewport area) {
  graphics_.setViewport(area);
  // Must follow the viewport, because `designPoint` scales touches by the director's frame size.
  director_.setFrameSize({static_cast<float>(area.width), static_cast<float>(area.height)});
}

int Runner::advance(engine::Seconds passed) { return director_.advance(passed); }

bool Runner::draw(Swap swap) {
  graphics_.setSwapsStillFrames(swap == Swap::Always);
  director_.draw();
  return graphics_.lastChange().any();
}

void Runner::setInBackground(bool inBackground) {
  // A notice that changes nothing stops here, so the game's handlers run once for each real
  // change.
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  if (speaker_) speaker_->setSuspended(inBackground);
  if (inBackground) {
    game_.onBackground();
  } else {
    game_.onForeground();
  }
}

}  // namespace platform
