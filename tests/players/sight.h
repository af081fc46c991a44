#pragma once

// What the screen shows at a point, as a child sees it: the players, the toddler, the hint follower and the sweeps all
// touch and judge by it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/players/pictures.h"

namespace players {

/// Hit boxes and pens' tips, which ride unseen; and the markers, target arrows and hint gloves, which only point at
/// what is seen.
bool isUnseen(const Sprite& sprite);

/// Whether what is drawn over a thing is a part of it that does not hide it: a node within it, or something that lies
/// wholly within its box, as a flower in its basket or the dot on a slider. Anything larger, as a backdrop, a close-up
/// or another thing lying across it, hides it.
bool isPartOf(const engine::Node& part, const engine::Node& thing);

/// The screen at one moment: what is drawn, in drawing order, and where.
class Sight {
 public:
  Sight(const harness::Game& game, Pictures& pictures);

  /// The topmost picture drawn opaque at a point on the screen, or null. A picture drawn faint counts for as much of
  /// it as shows.
  const Sprite* at(Vec2 point) const;
  /// Whether a sprite shows opaque at a point, whatever lies over it.
  bool isDrawnAt(const Sprite& sprite, Vec2 point) const;
  /// Whether a child sees a thing at a point: it is drawn there, and nothing but its parts hides it there.
  bool isSeenAt(const Sprite& thing, Vec2 point) const;
  /// What hides a thing at a point, drawn over it there, or null.
  const Sprite* hiderOf(const Sprite& thing, Vec2 point) const;

  /// The part of the screen in which a thing is drawn, as far as it is on the screen; none if it is drawn off it.
  std::optional<Box> drawnPart(const Sprite& thing) const;
  /// Where a child touches a thing that she aims at a point: there, if the screen shows the thing there, or else at the
  /// nearest point within a fingertip's reach where it does. None if it is not seen there.
  std::optional<Vec2> touchPoint(const Sprite& thing, Vec2 aim) const;
  /// Whether a thing is drawn within a fingertip's reach of a point, whatever lies over it.
  bool isDrawnNear(const Sprite& thing, Vec2 aim) const;
  /// Why a thing aimed at a point has no touch point, such as "X at (1.0, 2.0) is covered by Y".
  std::string whyNotSeen(const Sprite& thing, Vec2 aim) const;

  /// How far from where she aims a child still touches a thing.
  static constexpr float reach = 60;
  /// What is drawn at three quarters or more hides what lies under it; through a fainter picture, as water or glass,
  /// it shows.
  static constexpr int hiding = 192;

 private:
  struct Drawn {
    const Sprite* sprite;
    Box box;
  };

  std::optional<Vec2> drawnNear(const Sprite& thing, Vec2 aim) const;
  /// Whether a picture's pixels are known, as a bar's or a text's are not.
  bool isKnown(const Sprite& sprite) const;
  /// The point nearest to `from`, within the reach, where `holds` holds.
  static std::optional<Vec2> nearest(Vec2 from, const std::function<bool(Vec2)>& holds);

  std::vector<Drawn> drawn_;
  Pictures& pictures_;
};

/// Where a child touches a thing in view that she aims at a point; it throws std::runtime_error, saying why, if she
/// cannot see it there.
Vec2 touchPointOf(const harness::Game& game, const Sprite& thing, Vec2 aim);

}  // namespace players
