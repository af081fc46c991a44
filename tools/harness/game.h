#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "rooms/framework/room.h"

namespace harness {

using engine::Box;
using engine::Seconds;
using engine::Vec2;

constexpr Box screen{0, 0, 768, 1024};

struct Event {
  enum class Kind { Scene, Step, Sound, Particles, Host, Missing };

  Kind kind;
  Seconds time;      ///< since the last `open`
  std::string name;  ///< of the scene, the file or the host's method
  int step = 0;
  bool loop = false;
};

/// Where a node is on screen.
Box screenBox(const engine::Node& node);
/// Whether a sprite is really drawn: visible like all above it, not transparent, not flat and not off screen.
bool isShown(const engine::Sprite& sprite);

/// The real game on the real assets: silent, as fast as it can go, with a throwaway store and a host without ads.
class Game {
 public:
  struct Options {
    std::filesystem::path assets;
    std::uint32_t seed = 1;
    engine::Size frame{768, 1024};
    int bannerHeight = 0;
    /// Lends the game a renderer; without one it only measures its pictures.
    engine::Graphics* graphics = nullptr;
    /// Lends it a speaker, whose sounds are then not recorded.
    engine::Speaker* speaker = nullptr;
    /// What happens in a frame, for a caller that wants to time or draw each one.
    std::function<void()> playFrame = [] { engine::director().step(); };
  };

  /// Launches the game, so that the splash screen runs.
  explicit Game(const Options& options);
  ~Game();

  /// Runs "splash", "title", "select", "loading" or a room from "1" to "9". No frame passes.
  void open(const std::string& name);

  // One input event, in design units on the screen, and then one frame.
  void down(Vec2 point);
  void move(Vec2 point);
  void up();
  void cancel();
  void key();
  void frame();
  void wait(Seconds time);
  bool isPressed() const { return pressed_; }
  Vec2 finger() const { return finger_; }

  Seconds time() const;
  const std::filesystem::path& assets() const { return assets_; }
  const std::string& sceneName() const { return sceneName_; }
  /// Null on the other screens.
  rooms::Room* room() const;
  bool isPopupOpen() const;
  std::vector<std::string> audibleLoops() const;
  /// Paused ones too: each holds a channel of the mixer.
  std::size_t loopCount() const;
  /// All of the scene, in drawing order.
  std::vector<engine::Sprite*> sprites() const;
  std::vector<engine::Sprite*> sprites(const std::string& picture) const;
  /// The sprites whose picture's name begins with `stem` and that are really drawn.
  std::vector<engine::Sprite*> shown(const std::string& stem = "") const;

  /// All that has happened since the last `open`.
  const std::vector<Event>& events() const { return events_; }
  std::vector<std::string> names(Event::Kind kind) const;
  std::vector<int> steps() const;
  void record(Event::Kind kind, const std::string& name, int step = 0, bool loop = false);

 private:
  struct Backends;

  void noticeScene();

  std::filesystem::path assets_;
  std::function<void()> playFrame_;
  std::vector<Event> events_;
  std::string sceneName_;
  int sceneCount_ = 0;
  long frames_ = 0;
  bool pressed_ = false;
  Vec2 finger_;
  std::unique_ptr<Backends> backends_;
};

}  // namespace harness
