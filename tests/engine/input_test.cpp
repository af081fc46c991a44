/*
 * Feeds touches into the director's input and checks who hears them, in what order and in which
 * step. Input calls just queue events; director.step plays them to the listening nodes, which
 * write down what they hear. Names and rounded x values in those words tell listeners and points
 * apart.
 */
#include "engine/button.h"
#include "tests/engine/stage.h"

namespace engine {
namespace {

class Touching : public Stage {
 protected:
  /// Says what it hears, with the x of the points.
  struct Listener : Node {
    Listener(Touching& test, std::string name, Touches touches) : test(test), name(std::move(name)) {
      listenToTouches(touches);
    }
    bool onTouchBegan(const Touch& touch) override {
      test.say(name + "down" + x(touch.point));
      return true;
    }
    void onTouchMoved(const Touch& touch) override {
      // Speaks before calling afterMove, so that a cancel caused there is heard after the move.
      test.say(name + x(touch.previous) + ">" + x(touch.point));
      afterMove();
    }
    void onTouchEnded(const Touch& touch) override { test.say(name + (touch.cancelled ? "cancel" : "up")); }
    static std::string x(Vec2 point) { return std::to_string(std::lround(point.x)); }

    Touching& test;
    std::string name;
    Callback afterMove = [] {};
  };

  Listener& listen(const std::string& name = "", Touches touches = Touches::Shared) {
    return layer().add<Listener>(*this, name, touches);
  }
  std::string step() {
    director.step();
    return heard();
  }
  // Queues a whole touch and plays it in one step. With equal points no move is heard.
  std::string tap(Vec2 down, Vec2 up) {
    input.touchDown(down);
    input.touchMove(up);
    input.touchUp();
    return step();
  }

  Input& input = director.input();
};

TEST_F(Touching, AStepHasOneMoveAtMostAndOnlyARealOneOfTheFirstFinger) {
  listen();
  input.touchMove({1, 0});
  EXPECT_EQ(step(), "");
  input.touchDown({2, 0});
  input.touchMove({2, 0});
  input.touchDown({9, 0});
  EXPECT_EQ(step(), "down2");
  input.touchMove({3, 0});
  input.touchMove({4, 0});
  input.touchUp();
  input.touchDown({5, 0});
  // A step plays one move at most, and 2>4 has used it up. This move and the cancel behind it
  // therefore wait for the next step.
  input.touchMove({6, 0});
  input.touchCancel();
  EXPECT_EQ(step(), "2>4 up down5");
  EXPECT_EQ(step(), "5>6 cancel");
}

TEST_F(Touching, TheTopmostHearsFirstAndMaySwallow) {
  listen("a:").setZ(2);
  listen("b:", Touches::Swallowed).setZ(1);
  listen("c:").setGlobalZ(1);
  listen("d:");
  // Global z goes first, then z. b swallows the touch, so d beneath it hears neither the down nor
  // the up.
  EXPECT_EQ(tap({}, {}), "c:down0 a:down0 b:down0 c:up a:up b:up");
}

TEST_F(Touching, ADragEndsWhereItBeganEvenUnderAPopupThatPausesTheGame) {
  listen("room:");
  input.touchDown({});
  step();
  listen("popup:", Touches::Swallowed);
  director.pause();
  input.touchUp();
  EXPECT_EQ(step(), "room:up");
  EXPECT_EQ(tap({}, {}), "popup:down0 popup:up");
}

TEST_F(Touching, NobodyHearsMoreOfATouchThatWasTakenAway) {
  listen("a:");
  listen("b:").afterMove = [this] { input.takeTouchAway(); };
  // b was added last and hears first. It takes the touch away during its move, so a gets no move
  // but still a cancel, and the queued up reaches nobody.
  EXPECT_EQ(tap({}, {1, 0}), "b:down0 a:down0 b:0>1 b:cancel a:cancel");
}

TEST_F(Touching, TheBackgroundReleasesTheFinger) {
  listen();
  input.touchDown({});
  step();
  director.stopLoop();
  // No step is played before this check: stopLoop itself delivers the cancel.
  EXPECT_EQ(heard(), "cancel");
  director.startLoop();
  EXPECT_EQ(tap({1, 0}, {1, 0}), "down1 up");
}

TEST_F(Touching, NothingArrivesDuringAFade) {
  director.replaceScene(sceneOf<Layer>(), 0.5s);
  step();
  listen();
  EXPECT_EQ(tap({}, {1, 0}), "");
  // This touch begins during the fade and ends after it. Since nobody heard its beginning, the
  // rest stays unheard too.
  input.touchDown({});
  pass(0.5s);
  input.touchMove({1, 0});
  input.touchUp();
  EXPECT_EQ(step(), "");
  EXPECT_EQ(tap({}, {}), "down0 up");
}

TEST_F(Touching, AButtonIsPressedOnlyWhereAndWhileItShows) {
  auto& popup = layer().add<Layer>();
  popup.add<Button>("particle-star.png").onEvent([this](Button::Event event) {
    if (event == Button::Event::Ended) say("pressed");
  });
  // The picture is a square of 96 centred on the origin, so 40 lies inside its edge at 48 and 60
  // outside. A press must both begin and end inside.
  EXPECT_EQ(tap({40, 40}, {30, 30}), "pressed");
  EXPECT_EQ(tap({40, 40}, {60, 60}), "");
  EXPECT_EQ(tap({60, 60}, {40, 40}), "");
  popup.hide();
  EXPECT_EQ(tap({40, 40}, {40, 40}), "");
  popup.show();
  popup.setScale(0);
  EXPECT_EQ(tap({40, 40}, {40, 40}), "");
}

}  // namespace
}  // namespace engine
