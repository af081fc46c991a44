#pragma once

#include <filesystem>
#include <map>

#include "engine/ports/particle_library.h"
#include "platform/headless/headless.h"

namespace platform {

/// Reads particle effects from XML property lists, each file once. The format is in assets/particles/README.md.
class PlistLibrary : public engine::ParticleLibrary {
 public:
  PlistLibrary(std::filesystem::path assets, MissingAsset onMissing);

  std::shared_ptr<const engine::ParticleEffect> load(const std::string& file) override;

 private:
  std::filesystem::path assets_;
  MissingAsset onMissing_;
  std::map<std::string, std::shared_ptr<const engine::ParticleEffect>> effects_;
};

}  // namespace platform
