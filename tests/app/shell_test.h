#pragma once

#include <gmock/gmock.h>

#include <map>

#include "app/bridge/host.h"
#include "app/globals.h"
#include "engine/director.h"
#include "engine/label.h"
#include "tools/harness/game.h"

namespace app {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = harness::Event::Kind;

inline const std::string click = "button_touch123.mp3";
inline const std::string hideIconAd = "showIconAd 0 1024 0 0";

MATCHER_P2(IsAt, x, y, "") { return length(arg.position() - Vec2{static_cast<float>(x), static_cast<float>(y)}) < 0.1; }

/// The game under a host whose answers a test can change, and whose commands are recorded with their numbers.
class ShellTest : public testing::Test, private DesktopHost {
 protected:
  explicit ShellTest(Size frame = {768, 1024}) : game({.assets = TIDY_ASSETS_DIR, .frame = frame}) { setHost(this); }

  void waitUntil(Seconds time) { game.wait(time - game.time()); }
  void tap(Vec2 point) {
    game.down(point);
    game.up();
  }
  void tap(const std::string& picture) { tap(harness::screenBox(sprite(picture)).centre()); }

  /// The topmost sprite with that picture.
  Sprite& sprite(const std::string& picture) const {
    const std::vector<Sprite*> found = game.sprites(picture);
    return *found.at(found.size() - 1);
  }
  bool shows(const std::string& picture) const { return !game.shown(picture).empty(); }
  /// The text that can be read on screen.
  std::string label() const {
    for (const Sprite* shown : game.shown()) {
      if (const auto* label = dynamic_cast<const Label*>(shown)) return label->text();
    }
    return "";
  }

  /// The host's commands and the sounds since this was last asked.
  std::vector<std::string> news() {
    std::vector<std::string> found;
    for (; told_ < game.events().size(); ++told_) {
      const harness::Event& event = game.events()[told_];
      if (event.kind == Kind::Host || event.kind == Kind::Sound) found.push_back(event.name);
    }
    return found;
  }
  void open(const std::string& screen) {
    game.open(screen);
    told_ = 0;
  }
  /// Whether the event of that name came just at these times, give or take two frames.
  void expectAt(const std::string& name, const std::vector<double>& seconds) const {
    std::vector<double> times;
    for (const harness::Event& event : game.events()) {
      if (event.name == name) times.push_back(event.time.count());
    }
    EXPECT_THAT(times, testing::Pointwise(testing::DoubleNear(0.035), seconds)) << name;
  }

  harness::Game game;
  std::map<std::string, std::string> answers;

 private:
  void tell(Class /*owner*/, const std::string& method, const Arguments& arguments) override {
    std::string call = method;
    for (const auto& argument : arguments) call += " " + std::to_string(std::get<int>(argument));
    game.record(Kind::Host, call);
  }
  std::string ask(Class owner, const std::string& method) override {
    return answers.contains(method) ? answers.at(method) : DesktopHost::ask(owner, method);
  }

  std::size_t told_ = 0;
};

}  // namespace app
