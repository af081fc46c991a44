#pragma once

#include <memory>
#include <string>

#include "engine/particle_effect.h"

namespace engine {

class ParticleLibrary {
 public:
  virtual ~ParticleLibrary() = default;

  /// Null if the file is missing or damaged.
  virtual std::shared_ptr<const ParticleEffect> load(const std::string& file) = 0;
};

}  // namespace engine
