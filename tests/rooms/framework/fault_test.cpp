// A fault that escapes a room ends a test, but in the shipped game it only costs the child the room's progress.

#include <gmock/gmock.h>

#include <sstream>

#include "app/entry.h"
#include "rooms/framework/step_room.h"
#include "tests/players/player.h"

namespace rooms {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using harness::Event;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Vec2 cutterIcon{620, 150};
constexpr Vec2 lawn{380, 200};

struct Slip : std::runtime_error {
  Slip() : std::runtime_error("a slip") {}
};

const engine::Callback slipping = [] { throw Slip(); };

/// The ways in which a room's own code runs, each made to throw.
const std::vector<std::pair<const char*, void (*)(StepRoom&)>> slips{
    {"touch", [](StepRoom& room) { room.onPress([](Vec2) { throw Slip(); }); }},
    {"scheduled callback", [](StepRoom& room) { room.schedule(slipping, 0.1s); }},
    {"action callback", [](StepRoom& room) { room.after(0.1s, slipping); }},
};

/// The gate, its cutter in hand, with one of the slips waiting for the next touch or the next few frames.
void armInTheGate(harness::Game& game, void (*arm)(StepRoom&)) {
  game.open("1");
  game.wait(1.1s);
  game.down(cutterIcon);
  game.move(lawn);
  ASSERT_EQ(game.room()->step(), 1);
  arm(dynamic_cast<StepRoom&>(*game.room()));
}

void slipIn(harness::Game& game) {
  game.up();
  game.down(lawn);
  game.wait(0.2s);
}

TEST(AFault, EndsTheTestThatMetIt) {
  for (const auto& [where, arm] : slips) {
    harness::Game game({.assets = TIDY_ASSETS_DIR});
    armInTheGate(game, arm);
    EXPECT_THROW(slipIn(game), Slip) << where;
  }
}

/// The game as the desktop launcher and the Java host start it.
class ShippedGame : public testing::Test {
 protected:
  ShippedGame() { std::clog.rdbuf(log.rdbuf()); }
  ~ShippedGame() override {
    app::reopenRoomsAfterFaults(false);
    std::clog.rdbuf(console);
  }

  std::stringstream log;
  std::streambuf* console = std::clog.rdbuf();
  bool reopening = (app::reopenRoomsAfterFaults(), true);
};

TEST_F(ShippedGame, OpensTheRoomAfreshAfterAFaultAndLogsIt) {
  for (const auto& [where, arm] : slips) {
    harness::Game game({.assets = TIDY_ASSETS_DIR});
    log.str("");
    armInTheGate(game, arm);
    EXPECT_NO_THROW(slipIn(game)) << where;
    EXPECT_THAT(game.names(Event::Kind::Scene), ElementsAre("1", "1")) << where;
    EXPECT_THAT(log.str(), HasSubstr("room 1 failed (a slip)")) << where;

    // The finger that was down when it happened does nothing, and the fresh room plays to its end.
    game.move(cutterIcon);
    game.up();
    EXPECT_EQ(game.room()->step(), 0) << where;
    EXPECT_THAT(game.audibleLoops(), testing::IsEmpty()) << where;
    EXPECT_NO_THROW(players::playerFor(game)->finish()) << where;
  }
}

}  // namespace
}  // namespace rooms
