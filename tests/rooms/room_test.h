#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "rooms/framework/tray_room/tray_room.h"
#include "tests/players/hint_follower.h"
#include "tests/players/masher.h"
#include "tests/players/upsets.h"

namespace rooms {

using harness::Event;
using testing::ElementsAre;
using testing::IsEmpty;

/// Whether a node stands at a place, but for rounding.
MATCHER_P(StandsAt, place, "") { return length(arg.position() - place) < 0.01; }

/// One room, just opened, with its player. An asset that cannot be loaded fails the test.
class RoomTest : public testing::Test {
 protected:
  explicit RoomTest(int number) : number_(std::to_string(number)) {
    game.open(number_);
    player = players::playerFor(game);
  }
  void TearDown() override { EXPECT_THAT(game.names(Event::Kind::Missing), IsEmpty()); }

  int step() const { return game.room()->step(); }
  template <class Step>
  bool isAt(Step expected) const {
    return step() == static_cast<int>(expected);
  }
  template <class Step>
  void playTo(Step target) {
    player->until(static_cast<int>(target));
  }
  std::vector<int> lastSteps(long count) const {
    const std::vector<int> steps = game.steps();
    return {steps.end() - count, steps.end()};
  }
  /// Lets time pass, and returns the steps written meanwhile.
  std::vector<int> stepsDuring(Seconds time) {
    const auto before = std::ssize(game.steps());
    game.wait(time);
    return lastSteps(std::ssize(game.steps()) - before);
  }
  bool isShown(const std::string& stem) const { return !game.shown(stem).empty(); }
  const Sprite& sprite(const std::string& picture) const { return *game.sprites(picture).at(0); }
  long timesPlayed(const std::string& file) const { return std::ranges::count(game.names(Event::Kind::Sound), file); }

  void tap(Vec2 point) {
    game.down(point);
    game.up();
  }
  /// One long move, and the finger stays down.
  void pull(Vec2 from, Vec2 to) {
    game.down(from);
    game.move(to);
  }

  /// So many small moves of the finger that is down.
  void scrub(Vec2 at, int moves) {
    for (int move = 0; move < moves; ++move) game.move(at + Vec2{static_cast<float>(move % 2 + 1), 0});
  }

  /// Copying a tray room's drag hint leaves the tool's working end on `target`, which a little rubbing there wears.
  void expectHintToEndOn(const std::string& target) {
    const auto& room = dynamic_cast<const TrayRoom&>(*game.room());
    pull(room.hintStart(), room.hintEnd());
    const int before = sprite(target).opacity();
    scrub(room.hintEnd(), 4);
    EXPECT_LT(sprite(target).opacity(), before) << target;
    game.up();
  }

  struct Pause {
    int busy;
    int next;
    double seconds;
  };
  /// Each is measured from the first writing of its busy step.
  void expectPauses(const std::vector<Pause>& pauses) const {
    const auto& events = game.events();
    const auto written = [&events](auto from, int step) {
      return std::find_if(from, events.end(),
                          [step](const Event& event) { return event.kind == Event::Kind::Step && event.step == step; });
    };
    for (const auto& [busy, next, seconds] : pauses) {
      const auto start = written(events.begin(), busy);
      const auto end = written(start, next);
      ASSERT_TRUE(end != events.end()) << "step " << busy << " never led to " << next;
      EXPECT_NEAR((end->time - start->time).count(), seconds, 0.02) << "step " << busy;
    }
  }

  /// Copying any hint exactly must get the job on.
  void expectHintsToLeadOn() { EXPECT_THAT(players::followHints(game), IsEmpty()); }

  /// A toddler's play must end like a clean one. MASH_SEEDS asks for more runs, MASH_FIRST for other ones.
  void expectToSurviveMashing() {
    player->finish();
    game.wait(10s);
    const auto clean = players::picturesInView(game);
    const int first = setting("MASH_FIRST", 1);
    for (int seed = first; seed < first + setting("MASH_SEEDS", 6) && !HasFailure(); ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      game.open(number_);
      EXPECT_NO_THROW(players::Masher(game, seed).playThrough());
      expectToEndLike(clean);
    }
  }

  /// Whatever breaks a gesture off, at whatever step, the room must still be played to an end like a clean one.
  /// TIDY_SWEEP asks for it, as the full check does.
  void expectToStrandNothing() {
    if (std::getenv("TIDY_SWEEP") == nullptr) GTEST_SKIP() << "TIDY_SWEEP is not set";
    const players::Landmarks landmarks = players::playCleanly(game);
    const auto clean = players::picturesInView(game);
    for (int kind = 0; kind <= static_cast<int>(players::Upset::Cancel); ++kind) {
      const auto upset = static_cast<players::Upset>(kind);
      SCOPED_TRACE(players::nameOf(upset));
      game.open(number_);
      EXPECT_NO_THROW(players::playUpset(game, upset, landmarks));
      expectToEndLike(clean);
    }
  }

  harness::Game game{{.assets = TIDY_ASSETS_DIR}};
  std::unique_ptr<players::Player> player;

 private:
  static int setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::stoi(value) : fallback;
  }

  /// Nothing in view that `clean` lacks or the other way round, and no loop that a finished room does not keep.
  void expectToEndLike(const std::multiset<std::string>& clean) {
    const auto ended = players::picturesInView(game);
    std::vector<std::string> differences;
    std::ranges::set_symmetric_difference(ended, clean, std::back_inserter(differences));
    EXPECT_THAT(differences, IsEmpty());
    EXPECT_THAT(game.audibleLoops(), testing::UnorderedElementsAreArray(player->lastingLoops()));
    EXPECT_THAT(game.names(Event::Kind::Missing), IsEmpty());
  }

  std::string number_;
};

}  // namespace rooms
