/*
 * Drives the director's clock, pauses and scene changes and checks how many steps run and in what
 * order things happen. Tests either call advance with display time, which returns the steps it
 * played, or play single steps directly. Nodes that speak when they are destroyed show when a
 * scene is let go.
 */
#include "tests/engine/stage.h"

namespace engine {
namespace {

using Directing = Stage;

// Calls back from its destructor. Whatever the callback uses must outlive the node; Stage declares
// its words before the director, so they still exist when the director's scene is freed.
struct Mortal : Node {
  explicit Mortal(Callback lastWords) : lastWords(std::move(lastWords)) {}
  ~Mortal() override { lastWords(); }

  Callback lastWords;
};

TEST_F(Directing, StepsAreFixedWhateverTheDisplayDoes) {
  // A frame is worth 2.5, 1 or about 0.42 steps, so the fractions must carry over from one frame
  // to the next to reach 60.
  for (const int framesASecond : {24, 60, 144}) {
    int steps = 0;
    for (int frame = 0; frame < framesASecond; ++frame) steps += director.advance(1.0s / framesASecond);
    EXPECT_EQ(steps, 60) << framesASecond;
  }
}

TEST_F(Directing, CatchesUpALittleAndNotAtAllAfterTheBackground) {
  EXPECT_EQ(director.advance(10s), 5);
  // The time beyond the five steps was dropped, not saved for the next call.
  EXPECT_EQ(director.advance(0s), 0);
  director.stopLoop();
  EXPECT_EQ(director.advance(10s), 0);
  director.startLoop();
  EXPECT_EQ(director.advance(director.frameInterval()), 1);
}

TEST_F(Directing, APauseStopsActionsAndTimers) {
  const Callback timer = [this] { say("timer"); };
  layer().run(wait(0.5s), note("action"));
  layer().schedule(timer, 0.5s);
  director.pause();
  pass(1s);
  director.resume();
  pass(0.4s);
  EXPECT_EQ(heard(), "");
  pass(0.1s);
  EXPECT_EQ(heard(), "action timer");
}

TEST_F(Directing, ASceneOutlivesTheCallbackThatReplacesItAndItsFade) {
  for (const Seconds fade : {0.0s, 0.8s}) {
    layer().add<Mortal>([this] { say("freed"); });
    // The callback replaces the scene that its own node lives in. "on" is still said in that step,
    // while "late", due 0.1 s later, never is.
    layer().run(call([&] { director.replaceScene(sceneOf<Layer>(), fade); }), note("on"), wait(0.1s), note("late"));
    director.step();
    EXPECT_EQ(heard(), fade > 0s ? "on" : "on freed");
    pass(fade);
    EXPECT_EQ(heard(), fade > 0s ? "freed" : "");
  }
}

// The arriving scene's pictures wait until the leaving one, whose picture the fade shows, has let go of its own.
TEST_F(Directing, TheLeavingSceneGoesBeforeTheArrivingOneIsDrawn) {
  struct Watched : Texture {
    explicit Watched(Callback firstSeen) : firstSeen(std::move(firstSeen)) {}
    Size size() const override { return {10, 10}; }
    std::optional<Box> solidPart() const override {
      // Emptied before it is called, so later questions about the picture say nothing.
      if (firstSeen) std::exchange(firstSeen, nullptr)();
      return std::nullopt;
    }

    mutable Callback firstSeen;
  };
  layer().add<Mortal>([this] { say("freed"); });
  auto next = sceneOf<Layer>();
  next->add<Sprite>(std::make_shared<Watched>([this] { say("drawn"); }));
  director.replaceScene(std::move(next), 1s);
  director.step();
  director.draw();
  EXPECT_EQ(heard(), "freed drawn");
}

TEST(Director, IsStillThereWhileItsLastSceneIsFreed) {
  struct Bare : Stage {
    using Stage::director;
    using Stage::layer;
    void TestBody() override {}
  };
  // Declared outside the block because the callback writes it while the stage is being destroyed.
  SoundId farewell = 0;
  {
    Bare stage;
    stage.layer().add<Mortal>([&] { farewell = audio().play("bye.mp3"); });
  }
  EXPECT_NE(farewell, 0);
}

TEST_F(Directing, PixelsBecomeDesignUnitsWithYUp) {
  director.setDesignResolution({768, 1024});
  director.setFrameSize({384, 512});
  // A design unit is half a pixel here, so x is 96 * 2 = 192, and the top row of pixels is y =
  // 1024.
  EXPECT_EQ(director.fromPixel({96, 0}), (Vec2{192, 1024}));
}

}  // namespace
}  // namespace engine
