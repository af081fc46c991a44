#pragma once

#include "rooms/framework/prop_layer.h"
#include "rooms/framework/sounds.h"

namespace rooms {

constexpr int roomsInRing = 9;

/// What all nine rooms share: the banner squeeze, the exit and next buttons, the back key, and a numbered step.
class Room : public PropLayer {
 public:
  struct Buttons {
    const char* exitPicture = "levelpck.png";
    Vec2 exitAt{72, 955.5};
    Vec2 nextParkedAt{-327, 955.5};
    int z = 100;
  };

  /// The room's place in the ring, from 1 to 9.
  int number() const { return number_; }
  int step() const { return step_; }
  /// Lets an onlooker hear of every step that is written.
  void watchSteps(std::function<void(int)> watcher) { stepWatcher_ = std::move(watcher); }

  /// Adds the exit button and the parked next button, and returns the latter.
  Sprite& addButtons(const Buttons& buttons);
  const Sprite& exitButton() const { return *Exit_Button; }
  Sprite& nextButton() const { return *Next_Button; }
  /// Whether the child can see a thing and take it again: its middle lies a fingertip inside the screen, under no
  /// button.
  bool isWithinReach(const Node& thing) const;
  /// Runs when the next button is touched.
  void onLeaving(Callback callback) { leaving_ = std::move(callback); }

  using Layer::schedule;
  using Layer::unschedule;
  void schedule(const Cue& cue, Timing timing);
  void schedule(Cue&&, Timing) = delete;
  void unschedule(const Cue& cue) { scheduler().cancel(&cue); }
  /// Unlike a cue, it plays whatever else is pending.
  void playAfter(Seconds delay, const char* file);
  /// The sounds of one tool leaving and the next one coming.
  void cueToolChange();

 protected:
  explicit Room(int number);

  void writeStep(int step);

  // The touches that the buttons leave to the room, in the room's own space. A touch that is taken away is released.
  virtual void press(Vec2 point) = 0;
  virtual void drag(const Touch& touch) = 0;
  virtual void release(Vec2 point) = 0;

 private:
  bool onTouchBegan(const Touch& touch) final;
  void onTouchMoved(const Touch& touch) final;
  void onTouchEnded(const Touch& touch) final;
  void onKeyReleased() final;
  void askToLeave();
  void goToNextRoom();

  int number_;
  int step_ = 0;
  std::function<void(int)> stepWatcher_;
  Callback leaving_;
  Sprite* Exit_Button = nullptr;
  Sprite* Next_Button = nullptr;
};

}  // namespace rooms
