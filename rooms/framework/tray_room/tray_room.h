#pragma once

#include <map>
#include <optional>

#include "rooms/framework/any_step.h"
#include "rooms/framework/room.h"
#include "rooms/framework/tray_room/moves.h"
#include "rooms/framework/tray_room/states.h"

namespace rooms {

// The two places at which most steps are celebrated.
constexpr Vec2 midRoom{382.8, 608.5};
constexpr Vec2 lowerRight{554.4, 403.2};

/// A part of a tray room's story. Its constructor tells the room which steps and touches it wants.
class TrayJob {
 public:
  TrayJob() = default;
  TrayJob(const TrayJob&) = delete;
  TrayJob& operator=(const TrayJob&) = delete;
  virtual ~TrayJob() = default;
};

/// The hall and the piano room. No counter orders their jobs: each job's end calls the next one's set-up, and every
/// handler goes by the state of its own nodes.
class TrayRoom : public Room {
 public:
  /// What lies over the scenery and serves every job.
  struct HeadUp {
    Sprite& hitBox;
    Sprite& tapBox;
    Sprite& barPlate;
    Bar& bar;
    Sprites arrows;
    Sprite& hand;
    Sprite& tapHand;
  };
  enum class Hand { Forward = 1, Backward = 2 };
  enum class Progress { In = 1, Out = 2 };
  enum class Sparkle { Finish = 2, Decoration = 3 };

  void onSetUp(AnyStep step, Callback setUp) { setUps_[step.value] = std::move(setUp); }
  /// Tear-downs have numbers of their own.
  void onTearDown(AnyStep number, Callback tearDown) { tearDowns_[number.value] = std::move(tearDown); }
  void toolsComes(AnyStep step);
  void toolsGoes(AnyStep number);
  // The same two, as legs of a sequence.
  Action setUp(AnyStep step);
  Action tearDown(AnyStep number);

  // Each event goes through all its handlers, in the order in which they were given.
  void onPress(std::function<void(Vec2)> handler) { pressHandlers_.push_back(std::move(handler)); }
  /// A press on `target` while it is free, which makes it busy.
  void onTap(Node& target, Callback tapped);
  void onDrag(std::function<void(Vec2)> handler) { dragHandlers_.push_back(std::move(handler)); }
  void onRelease(Callback handler) { releaseHandlers_.push_back(std::move(handler)); }

  const HeadUp& headUp() const { return *headUp_; }
  Sprite& hitBox() const { return headUp_->hitBox; }
  Bar& jobBar() const { return headUp_->bar; }
  const Sprites& arrows() const { return headUp_->arrows; }

  /// Writes the hint's points. Its start is also where a tool flies back to.
  void aimHint(Vec2 start, Vec2 end);
  Vec2 hintStart() const { return hintStart_; }
  Vec2 hintEnd() const { return hintEnd_; }
  /// The hand glides now, or, while the finger is down, once it lifts: it shows only while nothing is in hand.
  void handAction(Hand way = Hand::Forward);
  /// Also calls off a glide that waits for the finger to lift.
  void dismissHint();
  /// Shows the first arrows, one so far above each target.
  void pointAt(const Nodes& targets, float above) const;
  /// Stops the first arrow and shows it at a place.
  void pointAt(Vec2 place) const;
  /// Makes the first ten arrows bounce where they stand.
  virtual void handRun();
  /// What most set-ups end with: the arrows bounce and the hand glides.
  void startHints();

  void progressBar(Progress way) const;
  Emitter& ParticleCallTools(Sparkle kind, Vec2 at = {});
  static void randomSound();
  /// The sparkle and the word of praise for one finished target.
  void praise(Vec2 at);
  /// The burst at the end of a step.
  void celebrate(Vec2 at);
  // The same two, as legs of a sequence.
  Action praising(Vec2 at);
  Action celebrating(Vec2 at);
  /// An emitter that emits for so long only.
  Emitter& puff(const std::string& file, Vec2 at, Seconds duration, int z = 0);

 protected:
  enum class Arrows { UnderHands, OverHands };

  explicit TrayRoom(int number);

  static std::unique_ptr<Scene> sceneAround(std::unique_ptr<TrayRoom> room);

  /// Adds the buttons and the head-up nodes, over the scenery and before any job, and starts the wait for step 1.
  void begin(Vec2 exitAt, Arrows arrows);
  void keep(std::unique_ptr<TrayJob> job) { jobs_.push_back(std::move(job)); }
  void bounce(const Nodes& arrows);
  Sprites bouncingArrows() const { return arrows().slice(0, 10); }

 private:
  void press(Vec2 point) final;
  void drag(const Touch& touch) final;
  void release(Vec2 point) final;
  void runSetUp(int step);
  Sprites addArrows();

  std::unique_ptr<HeadUp> headUp_;
  Vec2 hintStart_;
  Vec2 hintEnd_;
  bool fingerDown_ = false;
  std::optional<Hand> waitingGlide_;
  /// Where each arrow last began to bounce.
  std::map<const Node*, Vec2> bouncesAt_;
  std::vector<std::unique_ptr<TrayJob>> jobs_;
  std::map<int, Callback> setUps_;
  std::map<int, Callback> tearDowns_;
  std::vector<std::function<void(Vec2)>> pressHandlers_;
  std::vector<std::function<void(Vec2)>> dragHandlers_;
  std::vector<Callback> releaseHandlers_;
};

}  // namespace rooms
