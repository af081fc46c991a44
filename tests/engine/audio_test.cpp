/*
 * Plays sounds through the engine's audio and checks which loops the silent speaker would still
 * let be heard.
 */
#include "tests/engine/stage.h"

namespace engine {
namespace {

using Sounds = Stage;
using Files = std::vector<std::string>;

// Were ids reused or shared by plays of the same file, stopping a dead one would silence one of
// the two new loops.
TEST_F(Sounds, EachPlayHasItsOwnIdAndADeadIdIsIgnored) {
  const SoundId ended = audio().play("rub.mp3");
  const SoundId stopped = audio().loop("rub.mp3");
  audio().stopAllEffects();
  const SoundId first = audio().loop("rub.mp3");
  audio().loop("rub.mp3");
  for (const SoundId dead : {0u, ended, stopped}) {
    audio().pause(dead);
    audio().stop(dead);
  }
  EXPECT_EQ(speaker.audibleLoops().size(), 2);
  audio().stop(first);
  EXPECT_EQ(speaker.audibleLoops().size(), 1);
}

TEST_F(Sounds, ResumeAllWakesOnlyWhatPauseAllSilenced) {
  audio().loop("fire.mp3");
  const SoundId idle = audio().loop("idle.mp3");
  const SoundId dropped = audio().loop("dropped.mp3");
  audio().pause(idle);
  audio().pauseAllEffects();
  EXPECT_EQ(speaker.audibleLoops(), Files{});
  // Pausing a sound by itself takes it out of what resumeAllEffects wakes, even when
  // pauseAllEffects had silenced it first.
  audio().pause(dropped);
  audio().resumeAllEffects();
  EXPECT_EQ(speaker.audibleLoops(), Files{"fire.mp3"});
  audio().resume(idle);
  EXPECT_EQ(speaker.audibleLoops(), (Files{"fire.mp3", "idle.mp3"}));
}

}  // namespace
}  // namespace engine
