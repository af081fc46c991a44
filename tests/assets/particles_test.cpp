/*
 * Checks the particle files by running each effect without a screen, and checks how the library
 * treats damaged ones. The fixture loads the built assets through a director with stand-alone
 * platform parts, and a file that cannot be loaded fails the test that asked for it. Time passes
 * only through pass(), in whole frames, so an effect behaves as it would in the game's loop. The
 * last test needs no director and writes its own small files.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "engine/emitter.h"
#include "platform/plist/plist_library.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Rooms make these once and then only show and hide them.
// clang-format off
const std::set<std::string> endlessEffects{
    "Brick_Particle", "BrushBubblek", "Dryer", "DustParticle2", "Fessa_fire", "FirePipe", "FirePipe121",
    "Grass_Particle", "LeavesCut", "Magic_Particle", "MashalSmall_Particle", "Mashal_Particle", "Perfume",
    "Seed_Particle", "Shower_Particle", "Tiles_Break", "Tobren_Scissorparticle", "WaterFall", "WaterWaves_Particle",
    "Water_Drop", "Woodparticle", "candleFire", "cleaningSpray", "dirtDust", "fire", "fire_123", "hairDryer",
    "smokParticle", "sunor_Seed_Farming", "waterDrops_yiv1", "waterDrops_yiv200"};
// clang-format on

class ParticleFiles : public testing::Test {
 protected:
  // Rounds up to a whole frame: whatever is left of the time, however little, costs one more step.
  void pass(Emitter& emitter, Seconds time) {
    for (; time > 0s; time -= director.frameInterval()) emitter.advance(director.frameInterval());
  }

  platform::MissingAsset fail = [](const std::string& file) { ADD_FAILURE() << "cannot load " << file; };
  platform::BlindGraphics pictures{TIDY_ASSETS_DIR, fail};
  platform::PlistLibrary particles{TIDY_ASSETS_DIR, fail};
  platform::SilentSpeaker speaker;
  platform::MemoryStore store;
  // The seed is fixed, so that a test does not pass on one run and fail on the next.
  platform::SeededRandom random{1};
  // Declared last because it is given the five parts above, which must exist before it and outlive
  // it.
  Director director{{pictures, particles, speaker, store, random}, {768, 1024}};
};

TEST_F(ParticleFiles, AllShowAtOnceAndOnlyTheBurstsEnd) {
  std::set<std::string> stillEmitting;
  for (const auto& entry : fs::directory_iterator(TIDY_ASSETS_DIR)) {
    const fs::path& path = entry.path();
    if (path.extension() != ".plist") continue;
    SCOPED_TRACE(path.filename());
    Emitter emitter(path.filename());
    // A quarter of a second is the longest an effect may take to show its first speck.
    pass(emitter, 0.25s);
    EXPECT_FALSE(emitter.specks().empty());
    pass(emitter, 6s);
    // After 6.25 s a burst must be over. The stem drops ".plist" to match the names in the set.
    if (!emitter.isSpent()) stillEmitting.insert(path.stem());
  }
  // Compares both ways: a burst that never ends fails, and so does a listed effect that runs out.
  // An effect added as endless therefore needs its name in endlessEffects.
  EXPECT_THAT(stillEmitting, testing::ContainerEq(endlessEffects));
}

TEST_F(ParticleFiles, SpraysReachWhatTheirToolsAimAt) {
  // Each aim is an offset from the emitter, which stays at its starting place, with negative y
  // below it.
  const std::pair<std::string, Vec2> cases[]{
      {"cleaningSpray.plist", {-110, 0}},        {"Dryer.plist", {-120, 10}},
      {"Shower_Particle.plist", {-60, -210}},    {"FirePipe121.plist", {95, 82}},
      {"sunor_Seed_Farming.plist", {-52, -170}}, {"waterDrops_yiv1.plist", {-85, -130}},
      {"waterDrops_yiv200.plist", {50, -155}},
  };
  for (const auto& [file, aim] : cases) {
    Emitter emitter(file);
    bool reached = false;
    for (int look = 0; look < 10; ++look) {
      pass(emitter, 0.1s);
      // One speck within 20 units of the aim, at any of ten looks in the first second, is enough.
      for (const Emitter::Speck& speck : emitter.specks()) reached = reached || length(speck.centre - aim) < 20;
    }
    EXPECT_TRUE(reached) << file;
  }
}

TEST(PlistLibrary, ADamagedFileGivesNothingAndIsNamed) {
  // The random number keeps runs at the same time out of each other's folder.
  const fs::path folder = fs::path(testing::TempDir()) / ("plists-" + std::to_string(std::random_device()()));
  fs::create_directory(folder);
  const auto loads = [&folder](const std::string& entries) {
    // The texture is always there, so only the entries decide the outcome. The stream is a
    // temporary that closes at the end of this statement, which puts the whole file on disk before
    // it is loaded.
    std::ofstream(folder / "a.plist") << "<plist><dict><key>texture</key><string>a.png</string>" << entries
                                      << "</dict></plist>";
    std::string named;
    const bool loaded =
        platform::PlistLibrary(folder, [&](const auto& file) { named = file; }).load("a.plist") != nullptr;
    // The callback must name the file exactly when loading fails, and stay quiet otherwise.
    EXPECT_EQ(named, loaded ? "" : "a.plist");
    return loaded;
  };
  // A sound file comes first: it shows that the frame around the entries is valid, so each refusal
  // below is due to the entry itself.
  EXPECT_TRUE(loads("<key>life</key><string>0.5 1</string>"));
  // In turn: an unclosed tag, a key without a value, a misspelt key, a word after a number, one
  // number too many, a rate out of range, a wrong hex digit, a word that is no yes-or-no value
  // here, and an empty companion.
  for (const char* entries : {
           "<key>life</key><string>0.5 1",
           "<key>life</key>",
           "<key>lief</key><real>1</real>",
           "<key>life</key><string>1 long</string>",
           "<key>life</key><string>1 2 3</string>",
           "<key>rate</key><real>1e9</real>",
           "<key>colours</key><string>#12345g</string>",
           "<key>trails</key><string>yes</string>",
           "<key>companions</key><array><dict/></array>",
       }) {
    EXPECT_FALSE(loads(entries)) << entries;
  }
  // Reached after failures too, since the checks above are EXPECT and not ASSERT.
  fs::remove_all(folder);
}

}  // namespace
}  // namespace engine
