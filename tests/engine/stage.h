#pragma once

#include <gtest/gtest.h>

#include <cmath>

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

  struct NoParticles : ParticleLibrary {
    std::shared_ptr<const ParticleEffect> load(const std::string& /*file*/) override { return nullptr; }
  };

  platform::BlindGraphics pictures{TIDY_ASSETS_DIR, [](const std::string&) {}};
  NoParticles particles;
  platform::SilentSpeaker speaker;
  platform::MemoryStore store;
  platform::SeededRandom random{1};
  Director director{{pictures, particles, speaker, store, random}, {768, 1024}};
};

}  // namespace engine
