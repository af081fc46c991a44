#pragma once

#include <optional>

#include "rooms/framework/sounds.h"

namespace rooms {

constexpr int overEverything = 5000;

/// A short particle effect, with its sound and its word of praise. Like a cue, each is one timer.
struct Burst {
  const char* file;
  engine::Vec2 at{};  ///< a place in the room or, if the burst is made at a node, an offset from that
  float scale = 1;
  int z = overEverything;
  const char* sound = nullptr;
  std::optional<engine::Seconds> praiseAfter{};
  const char* secondFile = nullptr;
};

constexpr Burst celebration(engine::Vec2 at, float scale = 1, engine::Seconds praiseAfter = engine::Seconds(0.25)) {
  return {.file = "Gen_Par.plist", .at = at, .scale = scale, .sound = sparkleSound, .praiseAfter = praiseAfter};
}

/// The celebration of a spot rubbed clean, praised at once.
constexpr Burst spotless(engine::Vec2 at, float scale) { return celebration(at, scale, engine::Seconds(0.01)); }

/// A twinkle over something that still waits to be handled.
constexpr Burst attentionSparkle(engine::Vec2 at, float scale = 1) {
  return {.file = "indication_particle.plist", .at = at, .scale = scale};
}

constexpr Burst effect(const char* file, engine::Vec2 at, int z) { return {.file = file, .at = at, .z = z}; }

/// The cloud that a duster or a broom leaves.
constexpr Burst toolDust(engine::Vec2 offset, int z) { return effect("broomDust15.plist", offset, z); }

inline constexpr Burst DustParticle_Method = toolDust({0, 0}, 11);
inline constexpr Burst DustParticle2_Method = DustParticle_Method;

}  // namespace rooms
