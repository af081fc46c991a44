#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/ports/graphics.h"
#include "engine/ports/particle_library.h"

namespace engine {

/// A source of particles. It runs while hidden; once spent it stays in the tree and costs nothing.
class Emitter : public Node {
 public:
  /// One particle as it is drawn, in the emitter's own space.
  struct Speck {
    Vec2 centre;
    float size;
    float rotation;
    Colour colour;
  };

  /// An emitter whose file cannot be loaded stays empty.
  explicit Emitter(const std::string& file);

  const std::string& file() const { return file_; }
  /// Overrides how long the file says to emit.
  void emitFor(Seconds duration);
  void emitEndlessly();

  std::span<const Speck> specks() const { return specks_; }
  const Texture* texture() const { return texture_.get(); }
  bool isAdditive() const;

 private:
  std::string file_;
  std::shared_ptr<const ParticleEffect> effect_;
  std::shared_ptr<Texture> texture_;
  std::vector<Speck> specks_;
};

}  // namespace engine
