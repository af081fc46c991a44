/*
 * Feeds SDL events for a window of 1000 by 512 to the controls and checks which touches and keys a
 * listening node hears. Points are noted rounded, in the game's coordinates, with y counted
 * upwards.
 */
#include "platform/sdl/controls.h"

#include <gmock/gmock.h>

#include "tests/engine/stage.h"

namespace platform {
namespace {

using testing::ElementsAre;

struct Listener : engine::Node {
  bool onTouchBegan(const engine::Touch& touch) override {
    note("down", touch);
    return true;
  }
  void onTouchMoved(const engine::Touch& touch) override { note("move", touch); }
  void onTouchEnded(const engine::Touch& touch) override { note(touch.cancelled ? "cancel" : "up", touch); }
  void onKeyReleased() override { heard.emplace_back("key"); }
  void note(const std::string& what, const engine::Touch& touch) {
    heard.push_back(what + " " + std::to_string(std::lround(touch.point.x)) + " " +
                    std::to_string(std::lround(touch.point.y)));
  }

  std::vector<std::string> heard;
};

class WideWindow : public engine::Stage {
 protected:
  WideWindow() {
    listener.listenToTouches();
    listener.listenToKeys();
  }

  void send(const SDL_Event& event) {
    controls.handle(event, gameArea(1000, 512));
    director.step();
  }
  void click(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{type};
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    send(event);
  }
  void key(Uint32 type, SDL_Keycode code) {
    SDL_Event event{type};
    event.key.keysym.sym = code;
    send(event);
  }

  Listener& listener = layer().add<Listener>();
  Controls controls;
};

TEST(GameArea, IsTheLargestCentredThreeByFour) {
  // Here the height is the limit: 512 * 3 / 4 = 384 wide, with (1000 - 384) / 2 = 308 to its left.
  // Below, the width is: 300 * 4 / 3 = 400 high, with 300 under and over it.
  EXPECT_EQ(gameArea(1000, 512), (Viewport{308, 0, 384, 512}));
  EXPECT_EQ(gameArea(300, 1000), (Viewport{0, 300, 300, 400}));
}

TEST_F(WideWindow, TheLeftButtonIsAFingerInsideTheGameArea) {
  // Left of the area, which starts at 308, so neither press nor release is heard.
  click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
  click(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 100);
  click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 500, 100);
  // The scale is 2: (358 - 308) * 2 = 100 and (512 - 12) * 2 = 1000. Releasing the right button
  // does not end this touch.
  click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 358, 12);
  click(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 358, 12);
  SDL_Event drag{SDL_MOUSEMOTION};
  drag.motion.state = SDL_BUTTON_LMASK;
  // Beyond the area's right edge at 692, so x is held at 768.
  drag.motion.x = 990;
  drag.motion.y = 256;
  send(drag);
  SDL_Event away{SDL_WINDOWEVENT};
  away.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  send(away);
  EXPECT_THAT(listener.heard, ElementsAre("down 100 1000", "move 768 512", "cancel 768 512"));
}

TEST_F(WideWindow, OnlyAWholePressOfEscapeIsTheBackKey) {
  // A release without a press before it is not heard.
  key(SDL_KEYUP, SDLK_ESCAPE);
  for (const SDL_Keycode code : {SDLK_RETURN, SDLK_ESCAPE, SDLK_SPACE}) {
    key(SDL_KEYDOWN, code);
    key(SDL_KEYUP, code);
  }
  EXPECT_THAT(listener.heard, ElementsAre("key"));
}

}  // namespace
}  // namespace platform
