#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/ports/graphics.h"

namespace platform {

/// Finds where a frame differs from the frame before it, so that only that part of the screen is painted again.
///
/// A pixel looks the same in two frames when the same stamps, in the same order, lie over it and none of their
/// pictures has changed under it. So whatever was added, removed, moved, recoloured, repictured, re-masked or put in
/// another place in the order is damage, over its bounds in either frame; so is whatever shows a part of a canvas
/// that has been painted on since.
class Damage {
 public:
  /// Tells a picture apart from every other one there has ever been, even once it is gone.
  using Serial = std::uint64_t;
  using Identify = Serial (*)(const engine::Texture&);
  /// The part of a picture, in texels, outside which it is clear and draws nothing.
  using Ink = engine::Box (*)(const engine::Texture&);
  /// The part of each canvas, in its texels, that has been painted on since the last frame.
  using Repainted = std::map<Serial, engine::Box>;

  Damage(Identify identify, Ink ink) : identify_(identify), ink_(ink) {}

  /// The boxes of the screen, in the stamps' units, where the new frame differs from the last one; none if it is the
  /// same. They may overlap.
  std::vector<engine::Box> update(std::span<const engine::Stamp> stamps, const Repainted& repainted);
  /// The next frame is then new all over.
  void forget() { last_.clear(); }

 private:
  /// All that decides what a stamp puts on the screen, in values that outlive it.
  struct Print {
    Serial texture;
    engine::Box part;
    std::array<engine::Vec2, 4> corners;
    engine::Colour colour;
    bool additive;
    std::shared_ptr<const engine::ShaderProgram> program;  ///< held, so that no other can take its place
    engine::Uniforms uniforms;
    Serial mask;
    engine::Transform fromTarget;
    engine::Box bounds;  ///< around what it can draw
    std::size_t hash;

    bool sameAs(const Print& other) const;
  };

  /// Which stamps of the last frame and of the new one stay as they were, by their places.
  struct Kept {
    std::vector<bool> old;
    std::vector<bool> fresh;
  };

  Print printOf(const engine::Stamp& stamp) const;
  Kept keptOf(const std::vector<Print>& prints) const;
  /// Whether a stamp's own picture, or its mask, has been painted on where it shows; and there, if so.
  static std::optional<engine::Box> repaintedPart(const engine::Stamp& stamp, const Print& print,
                                                  const Repainted& repainted);

  Identify identify_;
  Ink ink_;
  std::vector<Print> last_;
};

/// Gathers boxes into a few that cover them all, each in one piece, trading a little area for fewer passes.
std::vector<engine::Box> gathered(std::span<const engine::Box> boxes, float areaOfAPass, std::size_t mostBoxes);

}  // namespace platform
