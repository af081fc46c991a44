#include "platform/headless/input_inbox.h"

#include <atomic>
#include <thread>

#include "tests/engine/stage.h"

namespace platform {
namespace {

using Touch = InputInbox::Touch;

std::size_t count(const std::string& text, const std::string& word) {
  std::size_t found = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++found;
  return found;
}

class Inbox : public engine::Stage {
 protected:
  /// Says what it hears, with the x of the points, and minds that a touch begins only while none is down.
  struct Listener : engine::Node {
    explicit Listener(Inbox& test) : test(test) {
      listenToTouches();
      listenToKeys();
    }
    bool onTouchBegan(const engine::Touch& touch) override {
      if (std::exchange(pressed, true)) test.say("down while down");
      test.say("down" + x(touch.point));
      return true;
    }
    void onTouchMoved(const engine::Touch& touch) override {
      if (!pressed) test.say("move while up");
      test.say(x(touch.previous) + ">" + x(touch.point));
    }
    void onTouchEnded(const engine::Touch& touch) override {
      pressed = false;
      test.say(touch.cancelled ? "cancel" : "up");
    }
    void onKeyReleased() override { test.say("key"); }
    static std::string x(engine::Vec2 point) { return std::to_string(std::lround(point.x)); }

    Inbox& test;
    bool pressed = false;
  };

  Inbox() { inbox.setListening(true); }

  /// Hands what waits to the game, with the host's points taken as ten times the design's, and plays a step.
  std::string frame() {
    inbox.deliver(director.input(), [](engine::Vec2 point) { return point * 0.1f; });
    director.step();
    return heard();
  }
  /// Frames until the game has played all that waits.
  std::string frames() {
    std::string all;
    for (std::string now = frame(); !now.empty() || director.input().hasEvents(); now = frame()) {
      all += all.empty() || now.empty() ? now : " " + now;
    }
    return all;
  }
  void press(int pointer, float x) {
    inbox.touch(Touch::Began, pointer, {x, 0});
    inbox.touch(Touch::Moved, pointer, {x + 10, 0});
    inbox.touch(Touch::Ended, pointer, {x + 10, 0});
  }

  /// A press of one of three fingers while another comes and goes, and now and then a key.
  void pressWithASecondFinger(int round) {
    const int finger = round % 3;
    const auto x = static_cast<float>(round % 50);
    inbox.touch(Touch::Began, finger, {x, 0});
    inbox.touch(Touch::Began, finger + 1, {5, 0});
    inbox.touch(Touch::Moved, finger, {x + 10, 0});
    inbox.touch(Touch::Moved, finger + 1, {6, 0});
    inbox.touch(Touch::Ended, finger, {});
    inbox.touch(Touch::Cancelled, finger + 1, {});
    if (round % 7 == 0) inbox.keyReleased();
  }

  Listener& listener = layer().add<Listener>(*this);
  InputInbox inbox;
};

TEST_F(Inbox, PlaysTheFirstFingerAtTheNextFrameAndMergesItsMoves) {
  inbox.touch(Touch::Began, 3, {10, 0});
  inbox.touch(Touch::Began, 5, {90, 0});
  inbox.touch(Touch::Moved, 5, {80, 0});
  inbox.touch(Touch::Moved, 3, {20, 0});
  inbox.touch(Touch::Moved, 3, {40, 0});
  inbox.touch(Touch::Ended, 5, {80, 0});
  director.step();
  EXPECT_EQ(heard(), "") << "nothing is played before the frame";
  EXPECT_EQ(frame(), "down1 1>4");
  inbox.touch(Touch::Moved, 3, {50, 0});
  inbox.touch(Touch::Cancelled, 3, {50, 0});
  inbox.keyReleased();
  inbox.touch(Touch::Began, 5, {70, 0});
  inbox.touch(Touch::Ended, 5, {70, 0});
  EXPECT_EQ(frame(), "4>5 cancel key down7 up");
}

TEST_F(Inbox, HearsNothingWhileItDoesNotListenAndForgetsTheFingerWhenItStops) {
  inbox.touch(Touch::Began, 3, {10, 0});
  EXPECT_TRUE(inbox.setListening(false));
  inbox.keyReleased();
  press(3, 20);
  EXPECT_FALSE(inbox.setListening(true));
  inbox.touch(Touch::Ended, 3, {10, 0});
  inbox.touch(Touch::Began, 4, {30, 0});
  EXPECT_EQ(frames(), "down3");
}

// A host that floods it, or draws no frame for a while, must not make the game's memory grow, nor leave it pressed.
TEST_F(Inbox, HoldsAFewFramesWorthHoweverFastItIsToldAndKeepsTheEndOfTheFinger) {
  inbox.touch(Touch::Began, 2, {20, 0});
  for (int i = 0; i < 100'000; ++i) inbox.keyReleased();
  inbox.touch(Touch::Ended, 2, {20, 0});
  const std::string keys = frame();
  EXPECT_EQ(count(keys, "key"), 63);
  EXPECT_TRUE(keys.starts_with("down2 key") && keys.ends_with("key up")) << keys;

  // The game plays a press in each step; while it plays what it was handed, the inbox fills, but no further.
  constexpr int floodedFrames = 300;
  std::string played;
  for (int i = 0; i < floodedFrames; ++i) {
    for (int j = 0; j < 1000; ++j) press(1, 10);
    played += frame() + " ";
  }
  played += frames();
  EXPECT_LT(count(played, "down"), 2 * floodedFrames);
  EXPECT_EQ(count(played, "down"), count(played, "up"));
  press(1, 90);
  EXPECT_EQ(frames(), "down9 9>10 up");
}

// As a host's UI thread does while the drawing thread plays; under the sanitizers, a race shows.
TEST_F(Inbox, TakesTouchesAndKeysFromAnotherThreadWhileTheGamePlays) {
  std::atomic<bool> flooding = true;
  std::thread host([&] {
    for (int i = 0; flooding; ++i) pressWithASecondFinger(i);
  });
  std::string played;
  std::size_t presses = 0;
  // Until the game has played many of them, however the two threads take turns.
  for (int step = 1; presses < 500 && step < 1'000'000; ++step) {
    // As the view stops listening when its surface goes, and cancels the touch that the game may hold.
    if (step % 100 == 0 && inbox.setListening(false)) director.input().touchCancel();
    if (step % 100 == 10) inbox.setListening(true);
    const std::string now = frame();
    presses += count(now, "down");
    played += now + " ";
  }
  flooding = false;
  host.join();
  played += frames();
  EXPECT_EQ(played.find("while"), std::string::npos) << played;
  EXPECT_GE(presses, 500);
  EXPECT_GT(count(played, "key"), 10);
  EXPECT_FALSE(listener.pressed);
}

}  // namespace
}  // namespace platform
