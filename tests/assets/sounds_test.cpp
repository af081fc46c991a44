// Listens to the built sounds through the decoder that the game plays them with.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace {

// The device is opened at this rate, so it turns seconds into samples throughout.
constexpr int rate = 44100;
constexpr const char* music = "background_music_02.mp3";

using Samples = std::vector<float>;

// Rounds to the nearest sample, so a product just below a whole number does not lose one.
std::size_t count(double seconds) { return static_cast<std::size_t>(std::lround(seconds * rate)); }

// Needs the device that SetUp opens: the mixer converts each file to the device's format, here one
// channel of floats, so the chunk's bytes can be copied as samples. A file that fails to load is
// reported and comes back empty.
Samples decode(const std::string& name) {
  const auto path = std::filesystem::path(TIDY_ASSETS_DIR) / name;
  const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
  if (!chunk) {
    ADD_FAILURE() << name << ": " << Mix_GetError();
    return {};
  }
  Samples samples(chunk->alen / sizeof(float));
  SDL_memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(float));
  return samples;
}

float peak(std::span<const float> samples) {
  float highest = 0;
  for (const float sample : samples) {
    highest = std::max(highest, std::abs(sample));
  }
  return highest;
}

// The level of the loudest fifth of a second, in dB below full scale.
double loudness(const Samples& samples) {
  // The window is 8820 samples. Its energy is kept up to date by adding the newest square and
  // taking off the one that leaves, instead of summing again at each step.
  const std::size_t window = count(0.2);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float leaving = i >= window ? samples[i - window] : 0;
    energy += samples[i] * samples[i] - leaving * leaving;
    most = std::max(most, energy);
  }
  // A steady 0.1 gives a mean square of 0.01, which is -20 dB. A sound shorter than the window is
  // still divided by all of it and so reads lower. Silence or an empty decode gives minus infinity
  // and fails the lower limit.
  return 10 * std::log10(most / static_cast<double>(window));
}

// How sharply the wave bends at each sample when it is played in a ring. A click is a sharp bend.
Samples bends(const Samples& loop) {
  const std::size_t size = loop.size();
  Samples result(size);
  for (std::size_t i = 0; i < size; ++i) {
    // The difference from a straight line through both neighbours: 0 on an even slope. Adding size
    // before taking off 1 keeps the unsigned index from wrapping at the first sample, so that its
    // neighbour is the last.
    result[i] = loop[(i + size - 1) % size] - 2 * loop[i] + loop[(i + 1) % size];
  }
  return result;
}

// Sums the samples against a wave of that pitch, one term of a Fourier transform at a frequency
// that need not fit the length. The result grows with the number of samples, so compare only
// values from the same span.
double strengthAt(std::span<const float> samples, double hertz) {
  const auto turn = std::polar(1.0, 2 * std::numbers::pi * hertz / rate);
  std::complex<double> sum;
  for (const float sample : samples) {
    sum = sum * turn + static_cast<double>(sample);
  }
  return std::abs(sum);
}

// How far the strongest pitch within an octave either way lies from the given one.
int centsOff(std::span<const float> samples, double hertz) {
  int best = 0;
  double strongest = 0;
  // Goes a little past an octave each way, so a key tuned an octave wrong shows up near 1200 or
  // -1200. Steps of 2 cents are fine enough for the limit of 10 in the piano test.
  for (int cents = -1250; cents <= 1250; cents += 2) {
    const double strength = strengthAt(samples, hertz * std::exp2(cents / 1200.0));
    // Silence never gets past 0 and gives 0 cents, as if in tune. The strict peak check in the
    // piano test is what fails it.
    if (strength > strongest) {
      strongest = strength;
      best = cents;
    }
  }
  return best;
}

class Sounds : public testing::Test {
 protected:
  void SetUp() override {
    // The dummy driver lets the tests run without a sound card. It must be chosen before the audio
    // starts.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // The 0 at the end allows no change of format, so decode() can count on mono floats at this
    // rate.
    ASSERT_EQ(Mix_OpenAudioDevice(rate, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
  }

  void TearDown() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

TEST_F(Sounds, AllDecodeAreHeardAndDoNotClip) {
  int found = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TIDY_ASSETS_DIR)) {
    if (entry.path().extension() != ".mp3") {
      continue;
    }
    ++found;
    const std::string name = entry.path().filename();
    const Samples samples = decode(name);
    EXPECT_GT(loudness(samples), -32) << name;
    EXPECT_LT(loudness(samples), -14) << name;
    // 0.7 is about 3 dB below full scale.
    EXPECT_LT(peak(samples), 0.7F) << name;
  }
  // Keeps an empty or half-built folder from passing. More sounds are welcome.
  EXPECT_GE(found, 119);
}

// A decoder that kept the encoder's delay or padding would lengthen each lap by a gap of 25 ms or more.
TEST_F(Sounds, LoopsKeepTheirLength) {
  EXPECT_EQ(decode("Axe.mp3").size(), count(1)) << "one swing of the axe";
  // 240 beats at 108 a minute last 133.33 s, exactly 5880000 samples. The 60.0 keeps the division
  // from dropping the fraction.
  EXPECT_EQ(decode(music).size(), count(80 * 3 * 60.0 / 108)) << "80 bars of three beats, at 108 to the minute";
}

TEST_F(Sounds, LoopsJoinWithoutAClick) {
  for (const char* name : {music,
                           "Axe.mp3",
                           "bee.mp3",
                           "clean_floor.mp3",
                           "cleaningSpray.mp3",
                           "dryer.mp3",
                           "Fessa_p8_water_movement2.mp3",
                           "fire_burning_new.mp3",
                           "nail_brush.mp3",
                           "paint_soundk.mp3",
                           "pour_water.mp3",
                           "rake1.mp3",
                           "rubbing_cream.mp3",
                           "rubbing_soap.mp3",
                           "soap_rubbing_new.mp3",
                           "towel.mp3",
                           "towel12.mp3",
                           "towel_2.mp3",
                           "towel_use.mp3",
                           "water_fill.mp3"}) {
    const Samples bend = bends(decode(name));
    const std::size_t near = count(0.03);
    // Also stops on a failed decode, before the spans below would reach outside an empty one.
    ASSERT_GT(bend.size(), 2 * near) << name;
    // The first and last bends reach across the join, so they are left out of the comparison, with
    // one more at each end.
    const std::span inside = std::span(bend).subspan(2, bend.size() - 4);
    // The yardstick is the sound itself within 30 ms of the join: a rough noise may bend sharply
    // there too, a smooth tone may not.
    const float around = std::max(peak(inside.first(near)), peak(inside.last(near)));
    const float atJoin = std::max(std::abs(bend.front()), std::abs(bend.back()));
    // Lets very quiet, smooth loops pass, where the bends around the join are close to nothing.
    constexpr float inaudible = 0.001F;
    EXPECT_LT(atJoin, around + inaudible) << name;
  }
}

TEST_F(Sounds, PianoKeysAreInTune) {
  // Thirteen keys, one for each semitone of an octave and both its ends. main2.mp3, at -2, should
  // sound at 440 * 2^(-2/12), about 392 Hz.
  const std::map<std::string, int> semitonesFromA4 = {
      {"main2.mp3", -2}, {"main9.mp3", -1},  {"main1.mp3", 0},  {"main10.mp3", 1}, {"main3.mp3", 2},
      {"main4.mp3", 3},  {"piano_2.mp3", 4}, {"main5.mp3", 5},  {"main11.mp3", 6}, {"main6.mp3", 7},
      {"main7.mp3", 8},  {"main12.mp3", 9},  {"main8.mp3", 10},
  };
  for (const auto& [name, semitones] : semitonesFromA4) {
    const Samples samples = decode(name);
    // Makes sure that the spans of 0.3 and 0.03 s below fit inside the sound.
    ASSERT_GT(samples.size(), count(1)) << name;
    // Ten cents are a tenth of a semitone. Only the start is measured, before the note dies away.
    EXPECT_NEAR(centsOff(std::span(samples).first(count(0.3)), 440 * std::exp2(semitones / 12.0)), 0, 10) << name;
    // The key must reach half its full height within 30 ms, or it would seem to lag behind the
    // finger.
    EXPECT_GT(peak(std::span(samples).first(count(0.03))), peak(samples) / 2) << name << " answers late";
  }
}

}  // namespace
