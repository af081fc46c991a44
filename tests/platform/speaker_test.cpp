#include <gmock/gmock.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <iostream>
#include <set>

#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl/sdl_speaker.h"
#include "tests/platform/scratch_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// The game's own files of one kind, in the order of their names.
std::vector<std::filesystem::path> assetsEndingIn(const std::string& extension) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(TIDY_ASSETS_DIR)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

/// The real mixer on SDL's dummy driver, with an ear on what it puts out.
class Mixer : public testing::Test {
 protected:
  Mixer() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    makeSound("short.wav", 2'000);
    makeSound("long.wav", 1'000'000);
    speaker.emplace(assets.path(), [this](const std::string& file) { missing.push_back(file); });
    Mix_SetPostMix(
        [](void* self, Uint8* stream, int /*length*/) {
          static_cast<Mixer*>(self)->level = *reinterpret_cast<Sint16*>(stream);
          ++static_cast<Mixer*>(self)->buffers;
        },
        this);
  }
  ~Mixer() override { Mix_SetPostMix(nullptr, nullptr); }

  /// Every sample is 100, so the level tells how many sounds are mixed.
  void makeSound(const std::string& name, std::uint32_t frames) {
    std::ofstream file(assets / name, std::ios::binary);
    const auto words = [&file](std::initializer_list<std::uint32_t> values) {
      for (const std::uint32_t value : values) {
        for (int shift = 0; shift < 32; shift += 8) file.put(static_cast<char>(value >> shift));
      }
    };
    file << "RIFF";
    words({36 + frames * 4});
    file << "WAVEfmt ";
    words({16, 1 | 2 << 16, 44100, 44100 * 4, 4 | 16 << 16});
    file << "data";
    words({frames * 4});
    for (std::uint32_t i = 0; i < frames; ++i) words({100 | 100 << 16});
  }
  /// Once the short sound would be over.
  int heard() {
    for (const int until = buffers + 5; buffers < until;) std::this_thread::sleep_for(2ms);
    return level;
  }

  ScratchFolder assets;
  std::vector<std::string> missing;
  std::atomic<int> level = 0;
  std::atomic<int> buffers = 0;
  std::optional<SdlSpeaker> speaker;
};

TEST_F(Mixer, LoopsPauseResumeAndStopEachByItsOwnId) {
  speaker->preload("short.wav");
  speaker->start(1, "short.wav", true);
  speaker->start(2, "short.wav", true);
  speaker->start(3, "short.wav", false);
  EXPECT_EQ(heard(), 200);
  EXPECT_TRUE(speaker->hasEnded(3));
  speaker->setPaused(1, true);
  EXPECT_EQ(heard(), 100);
  EXPECT_FALSE(speaker->hasEnded(1));
  speaker->stop(2);
  EXPECT_EQ(heard(), 0);

  speaker->setPaused(1, false);
  speaker->start(4, "short.wav", true);
  speaker->stop(2);  // Its channel belongs to another by now.
  EXPECT_EQ(heard(), 200);
  speaker->setEffectsVolume(0.5);
  EXPECT_EQ(heard(), 100);
}

TEST_F(Mixer, NoLoopIsCutOffToMakeRoom) {
  engine::SoundId id = 0;
  while (id < 30) speaker->start(++id, "short.wav", true);
  while (id < 100) speaker->start(++id, "long.wav", false);
  EXPECT_EQ(heard(), 31 * 100);
  EXPECT_FALSE(speaker->hasEnded(1));
  EXPECT_FALSE(speaker->hasEnded(100));
}

TEST_F(Mixer, TheBackgroundIsSilentAndWakesOnlyWhatWasSounding) {
  speaker->playMusic("long.wav");
  speaker->start(1, "short.wav", true);
  speaker->start(2, "short.wav", true);
  speaker->setPaused(2, true);
  speaker->setSuspended(true);
  EXPECT_EQ(heard(), 0);
  speaker->setSuspended(false);
  EXPECT_EQ(heard(), 200);
  speaker->setMusicPaused(true);
  EXPECT_EQ(heard(), 100);
  EXPECT_FALSE(speaker->isMusicPlaying());
}

TEST_F(Mixer, ASoundStaysForThreeScenesAfterTheLastOneThatAskedForIt) {
  makeSound("earlier.wav", 2'001);
  makeSound("later.wav", 2'002);
  speaker->start(1, "earlier.wav", false);
  speaker->start(2, "long.wav", true);
  speaker->start(3, "short.wav", false);
  speaker->preload("later.wav");
  heard();
  for (const auto& asked : {std::vector<const char*>{"later.wav", "short.wav"}, {}, {}, {}}) {
    speaker->releaseUnused();
    for (const char* file : asked) speaker->preload(file);
  }

  // What is still kept plays on without its file, and what was let go is looked for again.
  for (const char* file : {"earlier.wav", "later.wav", "short.wav", "long.wav"}) std::filesystem::remove(assets / file);
  speaker->start(4, "short.wav", false);
  speaker->start(5, "later.wav", false);
  speaker->start(6, "long.wav", false);
  speaker->start(7, "earlier.wav", false);
  EXPECT_THAT(missing, testing::ElementsAre("earlier.wav"));
}

TEST_F(Mixer, CopiesOfASoundShareOneDecoding) {
  speaker->start(1, "short.wav", false);
  for (int copy = 0; copy < 100; ++copy) {  // more than are kept
    makeSound("copy" + std::to_string(copy) + ".wav", 2'000);
    speaker->preload("copy" + std::to_string(copy) + ".wav");
  }
  std::filesystem::remove(assets / "short.wav");
  speaker->start(2, "short.wav", false);
  EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(Mixer, TheGamesSoundsReadOnSeveralThreadsAtOnceAllLoad) {
  speaker.emplace(TIDY_ASSETS_DIR, [this](const std::string& file) { missing.push_back(file); });
  const std::vector<std::filesystem::path> files = assetsEndingIn(".mp3");
  ASSERT_THAT(files, testing::SizeIs(testing::Gt(50)));
  constexpr std::size_t threads = 3;
  std::atomic<int> unread = 0;
  {
    std::vector<std::jthread> readers;
    for (std::size_t reader = 0; reader < threads; ++reader) {
      readers.emplace_back([&files, &unread, reader] {
        for (std::size_t read = 0; read < 3 * files.size(); ++read) {
          // Each from a third of the way on, so that the threads read different files side by side.
          if (!decodeSound(files[(read + reader * files.size() / threads) % files.size()])) ++unread;
        }
      });
    }
    for (const std::filesystem::path& file : files) speaker->playMusic(file.filename());
  }
  EXPECT_EQ(unread, 0);
  EXPECT_THAT(missing, testing::IsEmpty());
}

/// Only the first sounds of a process can meet its first pictures, so an opening reads ahead a few.
constexpr std::size_t soundsInAnOpening = 3;
constexpr std::size_t picturesInAnOpening = 6;
constexpr int pictureThreads = 3;  // as many as the game decodes pictures on

/// As the game opens its first scene: the picture threads and the speaker start, the scene's pictures are decoded while
/// the music starts and its sounds are read ahead, and then it plays them. Ends the process there, with the number of
/// sounds that could not be read as its status.
[[noreturn]] void openFirstScene(std::size_t firstSound) {
  const std::vector<std::filesystem::path> sounds = assetsEndingIn(".mp3");
  const std::vector<std::filesystem::path> pictures = assetsEndingIn(".png");
  int missing = 0;
  Preloader decoding(pictureThreads);
  SdlSpeaker speaker(TIDY_ASSETS_DIR, [&missing](const std::string& file) {
    ++missing;
    std::cerr << "cannot load " << file << '\n';
  });
  std::vector<std::shared_ptr<Lazy<std::optional<Bitmap>>>> decoded;
  for (std::size_t picture = 0; picture < picturesInAnOpening; ++picture) {
    decoding.add(decoded.emplace_back(
        std::make_shared<Lazy<std::optional<Bitmap>>>([path = pictures[picture]] { return decodePicture(path); })));
  }
  speaker.playMusic("background_music_02.mp3");
  const auto scene = [&sounds, firstSound](std::size_t sound) {
    return sounds[(firstSound + sound) % sounds.size()].filename();
  };
  for (std::size_t sound = 0; sound < soundsInAnOpening; ++sound) speaker.preload(scene(sound));
  for (std::size_t sound = 0; sound < soundsInAnOpening; ++sound) speaker.start(sound + 1, scene(sound), false);
  std::_Exit(missing);  // How the speaker and the threads stop is tested elsewhere.
}

// SDL works some things out only once in a process, the first time that it is asked. So each opening is a process
// forked from this one, which has not asked it anything as long as it runs this test alone.
TEST(FirstScene, ItsSoundsAllLoadWhileItsPicturesAreDecoded) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const std::size_t sounds = assetsEndingIn(".mp3").size();
  constexpr std::size_t openings = 600;  // Each sound is read some 15 times.
  constexpr std::size_t atOnce = 4;
  std::set<pid_t> running;
  std::size_t openingsThatLostSounds = 0;
  for (std::size_t opening = 0; opening < openings || !running.empty();) {
    if (opening < openings && running.size() < atOnce) {
      const pid_t child = fork();
      if (child == 0) openFirstScene(opening * soundsInAnOpening % sounds);
      ASSERT_GT(child, 0);
      running.insert(child);
      ++opening;
      continue;
    }
    int status = 0;
    running.erase(wait(&status));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++openingsThatLostSounds;
  }
  EXPECT_EQ(openingsThatLostSounds, 0) << "of " << openings;
}

TEST_F(Mixer, BadFilesAreNamedAndSkipped) {
  std::ofstream(assets / "junk.mp3") << "this is no sound, however long it goes on";
  speaker->start(1, "absent.mp3", true);
  speaker->start(2, "junk.mp3", false);
  speaker->playMusic("junk.mp3");
  EXPECT_THAT(missing, testing::ElementsAre("absent.mp3", "junk.mp3", "junk.mp3"));
  EXPECT_TRUE(speaker->hasEnded(1));
  EXPECT_FALSE(speaker->isMusicPlaying());
}

}  // namespace
}  // namespace platform
