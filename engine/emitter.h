#pragma once

#include <random>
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
  /// An emitter without a file. Each companion of the effect becomes such a child.
  Emitter(std::shared_ptr<const ParticleEffect> effect, std::uint32_t seed);

  const std::string& file() const { return file_; }
  /// Overrides how long the file says to emit.
  void emitFor(Seconds duration);
  void emitEndlessly() { emitFor(ParticleEffect::endless); }
  /// Whether the last particle, the companions' included, has come and gone.
  bool isSpent() const;

  /// Worked out only when asked for, so that a hidden emitter costs next to nothing. Good until the next call.
  std::span<const Speck> specks() const;
  const Texture* texture() const { return texture_.get(); }
  bool isAdditive() const { return effect_ && effect_->additive; }

 private:
  void draw(Painter& painter) override;

  /// All that is settled at birth; the rest follows from a particle's age.
  struct Particle {
    Seconds birth;
    Seconds life;
    Vec2 emitterOnScreen;
    Vec2 start;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    float swayPhase;
    Colour colour;
  };

  void update(Seconds step) override;
  void emit(Seconds birth);
  float pick(ParticleEffect::Range range);
  Speck speckOf(const Particle& particle) const;

  std::string file_;
  std::shared_ptr<const ParticleEffect> effect_;
  std::shared_ptr<Texture> texture_;
  std::vector<Emitter*> companions_;
  std::minstd_rand dice_;
  Seconds duration_{0};
  Seconds clock_{0};
  int born_ = 0;
  bool spent_ = true;
  std::vector<Particle> particles_;
  mutable std::vector<Speck> specks_;
};

}  // namespace engine
