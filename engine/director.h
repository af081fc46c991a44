#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/ports/graphics.h"
#include "engine/ports/particle_library.h"
#include "engine/ports/random.h"
#include "engine/ports/store.h"
#include "engine/shader.h"

namespace engine {

/// What a host lends the engine; it must outlive the director.
struct Ports {
  Graphics& graphics;
  ParticleLibrary& particles;
  Speaker& speaker;
  Store& store;
  Random& random;
};

/// Runs one scene at a time, in fixed steps. There is one director at a time, reached through `director()`.
class Director {
 public:
  Director(Ports ports, Size frameSize);
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;
  ~Director();

  const Ports& ports() const { return ports_; }
  Audio& audio() { return audio_; }
  Input& input() { return input_; }
  ShaderCache& shaders() { return shaders_; }

  /// The pixels that the game is stretched over.
  Size frameSize() const { return frameSize_; }
  void setFrameSize(Size pixels) { frameSize_ = pixels; }
  /// The design resolution, or the frame size until one is set.
  Size windowSize() const { return designSize_ == Size{} ? frameSize_ : designSize_; }
  void setDesignResolution(Size size) { designSize_ = size; }
  /// From a pixel of the frame, counted from its upper left corner, to design units.
  Vec2 fromPixel(Vec2 pixel) const;

  /// Puts a scene on screen at once. Not for the running scene's own code, which must outlive its call.
  void runScene(std::unique_ptr<Scene> scene);
  /// Replaces the running scene when this step ends, cross-fading to the new one if `fade` is given.
  void replaceScene(std::unique_ptr<Scene> scene, Seconds fade = 0s);
  Scene* scene() const { return scene_.get(); }
  /// Counts the scenes run so far, so that an onlooker can tell a new one.
  int sceneCount() const { return sceneCount_; }
  /// The scene that is being faded out, standing still, until a picture of it has been drawn; and how far the fade
  /// has come from 0 to 1.
  Scene* fadingScene() const { return fadingScene_.get(); }
  float fadeProgress() const { return fading_ ? static_cast<float>(faded_ / fade_) : 1; }

  /// Says whether the game goes on after the scene's own code has thrown in a step, having put things right. With
  /// none, or when it says no, the exception leaves `step` as it came, so that no fault can hide.
  using Recovery = std::function<bool(const std::exception&)>;
  void setRecovery(Recovery recovery) { recovery_ = std::move(recovery); }

  /// While paused, time stands still in the scene but input still arrives.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  /// While the loop is stopped nothing happens at all, and that time is never made up.
  void stopLoop();
  void startLoop() { looping_ = true; }
  bool isLooping() const { return looping_; }
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }

  Seconds frameInterval() const { return frameInterval_; }
  void setFrameInterval(Seconds interval) { frameInterval_ = interval; }
  /// Takes the steps that fit into the time that has really passed, a few at most, and returns how many.
  int advance(Seconds passed);
  /// One fixed step: input, then time, then the change of scene.
  void step();
  /// Paints the screen as things stand.
  void draw();

 private:
  void deliverInput();
  /// The scene's own share of a step: its input, its actions and its scheduled callbacks.
  void playScene();
  void putOnScreen(std::unique_ptr<Scene> scene);
  /// Lets go of the scene that has left, and of the pictures that only it used.
  void endFade();

  Ports ports_;
  Audio audio_;
  Input input_;
  ShaderCache shaders_;
  Size frameSize_;
  Size designSize_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Scene> nextScene_;
  std::unique_ptr<Scene> fadingScene_;
  Recovery recovery_;
  std::shared_ptr<Texture> fadingPicture_;
  int sceneCount_ = 0;
  int stepsSinceIdleCheck_ = 0;
  bool idleCheckDue_ = false;
  Seconds nextFade_{0};
  Seconds fade_{0};
  Seconds faded_{0};
  Seconds frameInterval_{1.0 / 60};
  Seconds owed_{0};
  bool fading_ = false;
  bool paused_ = false;
  bool looping_ = true;
  bool ended_ = false;
};

Director& director();
inline Audio& audio() { return director().audio(); }
inline Graphics& graphics() { return director().ports().graphics; }
inline Store& store() { return director().ports().store; }
inline std::uint32_t randomNumber() { return director().ports().random.next(); }

}  // namespace engine
