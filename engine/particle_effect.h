#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/seconds.h"

namespace engine {

/// What a ".plist" file says about its particles; each member is the key of that name. Lengths are in the emitter's
/// own units and times in seconds.
struct ParticleEffect {
  /// Each particle draws its own value from between the two ends.
  struct Range {
    float from = 0;
    float to = 0;
  };
  /// Values spread evenly over a particle's life, with straight lines between them. Never empty.
  using Curve = std::vector<float>;

  static constexpr Seconds endless = Seconds::max();

  std::string texture{};
  bool additive = false;

  /// After `delay`, `burst` particles are born at once, then `rate` a second for `duration`.
  Seconds delay{0};
  int burst = 0;
  float rate = 0;
  Seconds duration = endless;
  Range life{1, 1};

  /// They are born in an ellipse about `offset` with the half-axes `area`, then moved `radius` along their direction.
  Vec2 offset{};
  Vec2 area{};
  Range radius{};
  /// Whether they stay behind when the emitter moves on.
  bool trails = false;

  /// Degrees: 0 is to the right and 90 is up.
  Range direction{0, 360};
  Range speed{};
  Vec2 gravity{};
  /// How quickly the air slows them: they coast as far as `speed / drag`.
  float drag = 0;
  /// How far they flutter from side to side.
  float sway = 0;

  /// Degrees clockwise, and degrees a second.
  Range rotation{};
  Range spin{};
  /// Whether the top of the texture points the way they fly.
  bool aligned = false;

  Range size{16, 16};
  Curve growth{1};
  Curve opacity{1};
  /// The particles take these in turn. Never empty.
  std::vector<Colour> colours{Colour{}};
  std::optional<Colour> endColour{};

  /// Further kinds of particle from the same emitter, drawn over this one.
  std::vector<ParticleEffect> companions{};
};

}  // namespace engine
