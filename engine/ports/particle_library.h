#pragma once

#include <memory>
#include <string>

namespace engine {

/// What a ".plist" file says about its particles.
struct ParticleEffect {
  std::string texture;
  bool additive = false;
};

class ParticleLibrary {
 public:
  virtual ~ParticleLibrary() = default;

  /// Null if the file is missing or damaged.
  virtual std::shared_ptr<const ParticleEffect> load(const std::string& file) = 0;
};

}  // namespace engine
