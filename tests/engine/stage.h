#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/director.h"
#include "platform/headless/headless.h"

namespace engine {

/// A director on headless ports, running one empty layer.
class Stage : public testing::Test {
 protected:
  Stage() { director.runScene(sceneOf<Layer>()); }

  Layer& layer() { return *director.scene()->layer<Layer>(); }
  void pass(Seconds time) {
    for (auto steps = std::lround(time / director.frameInterval()); steps > 0; --steps) director.step();
  }

  /// Callbacks `say` words, and `heard` returns those since it was last asked.
  void say(const std::string& word) { words += words.empty() ? word : " " + word; }
  Action note(const std::string& word) {
    return call([this, word] { say(word); });
  }
  std::string heard() { return std::exchange(words, {}); }

  /// Every file holds the same effect, at first none.
  struct OneEffect : ParticleLibrary {
    std::shared_ptr<const ParticleEffect> load(const std::string& /*file*/) override { return effect; }

    std::shared_ptr<const ParticleEffect> effect;
  };

  std::string words;
  platform::BlindGraphics pictures{TIDY_ASSETS_DIR, [](const std::string&) {}};
  OneEffect particles;
  platform::SilentSpeaker speaker;
  platform::MemoryStore store;
  platform::SeededRandom random{1};
  Director director{{pictures, particles, speaker, store, random}, {768, 1024}};
};

}  // namespace engine
