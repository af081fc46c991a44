/*
 * Plays the app's scenes one frame at a time and keeps a list of what they do. The recording
 * speaker, particle library and host stand between the app and its backends, and add an event for
 * each sound, effect or call that passes through. Input methods change the input and then call
 * `frame`, which plays a frame and looks for a new scene. Times come from the number of frames and
 * not from a clock, so they do not depend on how fast the machine is. The app's globals and its
 * host belong to the whole process, so two games must not be alive at once.
 */
#include "tools/harness/game.h"

#include <cmath>
#include <stdexcept>

#include "app/bridge/host.h"
#include "app/entry.h"
#include "app/globals.h"
#include "app/rooms.h"
#include "app/screens/loading.h"
#include "app/screens/room_select.h"
#include "app/screens/splash.h"
#include "app/screens/title.h"
#include "platform/headless/headless.h"
#include "platform/plist/plist_library.h"

namespace harness {
namespace {

using Kind = Event::Kind;

// Records a sound before it looks for the file, so a missing one leaves a Sound event and then a
// Missing event, and is not started. Preloading records only what is missing.
class RecordingSpeaker : public platform::SilentSpeaker {
 public:
  RecordingSpeaker(Game& game, std::filesystem::path assets) : game_(game), assets_(std::move(assets)) {}

  void preload(const std::string& file) override { check(file); }
  void start(engine::SoundId id, const std::string& file, bool loop) override {
    game_.record(Kind::Sound, file, 0, loop);
    if (check(file)) SilentSpeaker::start(id, file, loop);
  }
  void playMusic(const std::string& file) override {
    game_.record(Kind::Sound, file, 0, true);
    if (check(file)) SilentSpeaker::playMusic(file);
  }

 private:
  bool check(const std::string& file) {
    std::error_code error;
    // An empty file counts as missing. The error has to be tested as well, because on failure
    // file_size returns the largest value there is, which is above 0.
    const bool present = std::filesystem::file_size(assets_ / file, error) > 0 && !error;
    if (!present) game_.record(Kind::Missing, file);
    return present;
  }

  Game& game_;
  std::filesystem::path assets_;
};

class RecordingParticles : public engine::ParticleLibrary {
 public:
  RecordingParticles(Game& game, const std::filesystem::path& assets, platform::MissingAsset onMissing)
      : game_(game), library_(assets, std::move(onMissing)) {}

  // Records every request, even for an effect that has been loaded before.
  std::shared_ptr<const engine::ParticleEffect> load(const std::string& file) override {
    game_.record(Kind::Particles, file);
    return library_.load(file);
  }

 private:
  Game& game_;
  platform::PlistLibrary library_;
};

class RecordingHost : public app::DesktopHost {
 public:
  // The app reaches its host through a global pointer, which the destructor clears so that it does
  // not outlive this object.
  RecordingHost(Game& game, int bannerHeight) : game_(game), bannerHeight_(bannerHeight) { app::setHost(this); }
  ~RecordingHost() override { app::setHost(nullptr); }

  void tell(Class /*owner*/, const std::string& method, const Arguments& /*arguments*/) override {
    game_.record(Kind::Host, method);
  }
  std::string ask(Class owner, const std::string& method) override {
    game_.record(Kind::Host, method);
    // Answers travel as text, so a height of 90 is returned as "90".
    return method == "bannerHeight" ? std::to_string(bannerHeight_) : DesktopHost::ask(owner, method);
  }

 private:
  Game& game_;
  int bannerHeight_;
};

// A name of one character is taken as a digit: '3' - '0' gives room 3. Longer names that are not
// listed give null, which `open` turns into an exception.
std::unique_ptr<engine::Scene> makeScene(const std::string& name) {
  if (name == "splash") return app::Loding_Screen_Vantoro::createScene();
  if (name == "title") return app::Main_Screen::createScene();
  if (name == "select") return app::Level_Screen::createScene();
  if (name == "loading") return app::Loading_AD::createScene();
  return name.size() == 1 ? app::createRoom(name[0] - '0') : nullptr;
}

// Recognises a scene by the type of its layer and gives the name that `makeScene` takes for it, or
// an empty one if it knows none of the layers.
std::string nameOf(const engine::Scene& scene) {
  if (scene.layer<app::Loding_Screen_Vantoro>() != nullptr) return "splash";
  if (scene.layer<app::Main_Screen>() != nullptr) return "title";
  if (scene.layer<app::Level_Screen>() != nullptr) return "select";
  if (scene.layer<app::Loading_AD>() != nullptr) return "loading";
  const auto* room = scene.layer<rooms::Room>();
  return room != nullptr ? std::to_string(room->number()) : "";
}

}  // namespace

Box screenBox(const engine::Node& node) { return node.toScreen().bounds(node.size()); }

bool isShown(const engine::Sprite& sprite) {
  // A sprite's own flag is not enough, since a hidden parent hides everything below it.
  for (const engine::Node* node = &sprite; node != nullptr; node = node->parent()) {
    if (!node->isVisible()) return false;
  }
  const Box box = screenBox(sprite);
  // Strict comparisons leave out a sprite that only touches the edge, such as one whose left side
  // is at 768.
  const bool onScreen =
      box.right > screen.left && box.left < screen.right && box.top > screen.bottom && box.bottom < screen.top;
  // A bar at 0 percent keeps its full size but has nothing to draw.
  const auto* bar = dynamic_cast<const engine::Bar*>(&sprite);
  const bool empty = box.size().width == 0 || box.size().height == 0 || (bar != nullptr && bar->percent() == 0);
  return onScreen && !empty && sprite.displayedOpacity() > 0;
}

// The order of the members matters. `onMissing` comes first because others are built from it, and
// the director comes last because it uses the rest and so has to be destroyed before them. None of
// them may record an event while it is being built: `record` asks for the time through
// `backends_`, which is not set until all of this exists.
struct Game::Backends {
  Backends(Game& game, const Options& options)
      : onMissing([&game](const std::string& file) { game.record(Kind::Missing, file); }),
        blind(options.assets, onMissing),
        particles(game, options.assets, onMissing),
        speaker(game, options.assets),
        random(options.seed),
        host(game, options.bannerHeight),
        director({options.graphics != nullptr ? *options.graphics : blind, particles,
                  options.speaker != nullptr ? *options.speaker : speaker, store, random},
                 options.frame) {}

  platform::MissingAsset onMissing;
  platform::BlindGraphics blind;
  RecordingParticles particles;
  RecordingSpeaker speaker;
  platform::MemoryStore store;
  platform::SeededRandom random;
  RecordingHost host;
  engine::Director director;
};

Game::Game(const Options& options)
    : assets_(options.assets), playFrame_(options.playFrame), backends_(std::make_unique<Backends>(*this, options)) {
  // These globals would otherwise keep what an earlier game in the same process left in them.
  app::level_count = app::open_check = app::app_cnt = 0;
  app::RateUsManage = false;
  app::loadGame().onLaunch();
  noticeScene();
}

// Defined here because the unique_ptr can only delete Backends where that type is complete.
Game::~Game() = default;

void Game::open(const std::string& name) {
  engine::Director& director = backends_->director;
  // The old scene still gets its frame with the touch cancelled; whatever that records is cleared
  // below.
  if (pressed_) cancel();
  // Leave nothing of the last scene behind, not even its popup.
  director.audio().stopAllEffects();
  director.audio().resumeMusic();
  director.resume();
  app::open_check = 0;
  // Cleared before the scene is made, so that anything it records while it is being built is kept,
  // at time 0.
  events_.clear();
  frames_ = 0;

  auto scene = makeScene(name);
  if (!scene) throw std::invalid_argument("there is no scene called \"" + name + '"');
  director.runScene(std::move(scene));
  noticeScene();
}

// Goes by the director's count and not by the name, so that a room which is started again is
// noticed too. The count here starts at 0, which lets the constructor record the first scene. If
// several scenes have come since the last call, only the latest is recorded.
void Game::noticeScene() {
  const engine::Director& director = backends_->director;
  if (director.sceneCount() == sceneCount_) return;
  sceneCount_ = director.sceneCount();
  sceneName_ = nameOf(*director.scene());
  record(Kind::Scene, sceneName_);
  // Steps are reported by the room itself, so each new room needs its own watcher.
  if (room() != nullptr) room()->watchSteps([this](int step) { record(Kind::Step, "", step); });
}

void Game::down(Vec2 point) {
  // Set before the frame is played, so that a caller's `playFrame` already sees the new state of
  // the finger.
  pressed_ = true;
  finger_ = point;
  backends_->director.input().touchDown(point);
  frame();
}

void Game::move(Vec2 point) {
  finger_ = point;
  backends_->director.input().touchMove(point);
  frame();
}

void Game::up() {
  pressed_ = false;
  backends_->director.input().touchUp();
  frame();
}

void Game::cancel() {
  pressed_ = false;
  backends_->director.input().touchCancel();
  frame();
}

void Game::key() {
  backends_->director.input().keyReleased();
  frame();
}

// Counts the frame before playing it, so that its events carry the time at its end: those of the
// first frame after `open` are one interval in, not at 0.
void Game::frame() {
  ++frames_;
  playFrame_();
  noticeScene();
}

void Game::wait(Seconds time) {
  // Rounds to the nearest whole frame, since the division can fall just short of one. With 60
  // frames a second, 0.1 seconds are 6 frames and 0.005 are none.
  for (auto frames = std::lround(time / backends_->director.frameInterval()); frames > 0; --frames) frame();
}

// One multiplication, so that no rounding error builds up from frame to frame.
Seconds Game::time() const { return backends_->director.frameInterval() * frames_; }

rooms::Room* Game::room() const { return backends_->director.scene()->layer<rooms::Room>(); }

bool Game::isPopupOpen() const { return app::open_check != 0; }

// A lent speaker takes the place of this one, which then hears nothing and has no loops to list.
std::vector<std::string> Game::audibleLoops() const { return backends_->speaker.audibleLoops(); }

std::size_t Game::loopCount() const { return backends_->speaker.loopCount(); }

// The pointers belong to the scene, so they should be fetched anew after a frame, which may have
// replaced it.
std::vector<engine::Sprite*> Game::sprites() const {
  std::vector<engine::Sprite*> found;
  for (engine::Node* node : engine::drawingOrder(*backends_->director.scene())) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) found.push_back(sprite);
  }
  return found;
}

std::vector<engine::Sprite*> Game::sprites(const std::string& picture) const {
  std::vector<engine::Sprite*> found = sprites();
  std::erase_if(found, [&](const engine::Sprite* sprite) { return sprite->picture() != picture; });
  return found;
}

std::vector<engine::Sprite*> Game::shown(const std::string& stem) const {
  std::vector<engine::Sprite*> found = sprites();
  // Drops a sprite that fails either test. The stem "door" keeps both "door.png" and
  // "door_open.png" if they are shown.
  std::erase_if(found, [&](const auto* sprite) { return !sprite->picture().starts_with(stem) || !isShown(*sprite); });
  return found;
}

// Keeps the order and the repeats. Step events have an empty name; `steps` gives their numbers.
std::vector<std::string> Game::names(Kind kind) const {
  std::vector<std::string> found;
  for (const Event& event : events_) {
    if (event.kind == kind) found.push_back(event.name);
  }
  return found;
}

std::vector<int> Game::steps() const {
  std::vector<int> found;
  for (const Event& event : events_) {
    if (event.kind == Kind::Step) found.push_back(event.step);
  }
  return found;
}

void Game::record(Kind kind, const std::string& name, int step, bool loop) {
  events_.push_back({kind, time(), name, step, loop});
}

}  // namespace harness
