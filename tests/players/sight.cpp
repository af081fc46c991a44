/*
 * Judges what can be seen and touched from a snapshot of the shown sprites and their boxes, kept
 * in drawing order and searched from the end, so that the topmost comes first. The boxes are fixed
 * when a Sight is made, but opacity and pixels are read at each question, so a Sight belongs to
 * one frame. touchPointOf makes a new one for each call, searches outward from the aim, and turns
 * a failure into an exception that explains it.
 */
#include "tests/players/sight.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>
#include <stdexcept>

#include "engine/bar.h"

namespace players {
namespace {

std::string place(Vec2 point) {
  char text[40];
  std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(point.x), static_cast<double>(point.y));
  return text;
}

}  // namespace

bool isUnseen(const Sprite& sprite) {
  static const std::set<std::string> unseen{"Gen_efaultpck.png",     "A_dummy_dot.png", "dotpck.png",
                                            "Hand_Indicatorpck.png", "pointerpck.png",  "A_Hand_Indication.png"};
  return unseen.contains(sprite.picture());
}

bool isPartOf(const engine::Node& part, const engine::Node& thing) {
  // The walk starts at the part itself, so a thing counts as part of itself.
  for (const engine::Node* node = &part; node != nullptr; node = node->parent()) {
    if (node == &thing) return true;
  }
  // Half a unit of slack: with the thing's left edge at 10, a part that starts at 9.6 still lies
  // within it.
  constexpr float rounding = 0.5;
  const Box outer = harness::screenBox(thing).grown(rounding);
  const Box inner = harness::screenBox(part);
  return inner.left >= outer.left && inner.bottom >= outer.bottom && inner.right <= outer.right &&
         inner.top <= outer.top;
}

Sight::Sight(const harness::Game& game, Pictures& pictures) : pictures_(pictures) {
  pictures_.keepFor(game.room());
  for (const Sprite* sprite : game.shown()) {
    if (!isUnseen(*sprite)) drawn_.push_back({sprite, harness::screenBox(*sprite)});
  }
}

bool Sight::isDrawnAt(const Sprite& sprite, Vec2 point) const {
  // What is drawn faint shows only in part: it counts as drawn where enough of it shows.
  return pictures_.alphaAt(sprite, point) * sprite.displayedOpacity() >= Alpha::opaque * 255;
}

const Sprite* Sight::at(Vec2 point) const {
  for (auto drawn = drawn_.rbegin(); drawn != drawn_.rend(); ++drawn) {
    if (drawn->box.contains(point) && isDrawnAt(*drawn->sprite, point)) return drawn->sprite;
  }
  return nullptr;
}

// Whatever fails one of these tests is judged by its screen box instead of its pixels, in
// isSeenAt, drawnPart and drawnNear alike.
bool Sight::isKnown(const Sprite& sprite) const {
  const Alpha* alpha = pictures_.of(sprite.picture());
  return alpha != nullptr && dynamic_cast<const engine::Bar*>(&sprite) == nullptr &&
         sprite.size().width == static_cast<float>(alpha->width());
}

const Sprite* Sight::hiderOf(const Sprite& thing, Vec2 point) const {
  // Stopping at the thing leaves only what is drawn after it. For a thing that is not in the list
  // the loop would run through everything, so isSeenAt looks it up first.
  for (auto drawn = drawn_.rbegin(); drawn != drawn_.rend() && drawn->sprite != &thing; ++drawn) {
    const Sprite& over = *drawn->sprite;
    // Both factors run to 255, so the bound is scaled to match: a solid pixel hides at opacity 192
    // (48960), but not at 191 (48705).
    const bool hides = pictures_.alphaAt(over, point) * over.displayedOpacity() >= hiding * 255;
    if (drawn->box.contains(point) && hides && !isPartOf(over, thing)) return &over;
  }
  return nullptr;
}

bool Sight::isSeenAt(const Sprite& thing, Vec2 point) const {
  if (std::ranges::find(drawn_, &thing, &Drawn::sprite) == drawn_.end()) return false;
  // A picture whose pixels are not known, as a bar, counts as drawn all over its box.
  const bool drawn = isKnown(thing) ? isDrawnAt(thing, point) : harness::screenBox(thing).contains(point);
  return drawn && hiderOf(thing, point) == nullptr;
}

std::optional<Vec2> Sight::nearest(Vec2 from, const std::function<bool(Vec2)>& holds) {
  constexpr int directions = 32;
  constexpr float step = 2;
  if (holds(from)) return from;
  // Rings grow by 2 up to 60, so the first hit is the nearest to within one step. A search that
  // fails asks `holds` up to 961 times: once at the start and 32 times on each of 30 rings.
  for (float radius = step; radius <= reach; radius += step) {
    for (int direction = 0; direction < directions; ++direction) {
      const float angle = static_cast<float>(direction) * 2 * std::numbers::pi_v<float> / directions;
      const Vec2 point = from + Vec2{std::cos(angle), std::sin(angle)} * radius;
      if (harness::screen.contains(point) && holds(point)) return point;
    }
  }
  return std::nullopt;
}

std::optional<Box> Sight::drawnPart(const Sprite& thing) const {
  const auto drawn = isKnown(thing) ? pictures_.opaqueBox(thing) : harness::screenBox(thing);
  if (!drawn) return std::nullopt;
  const Box& screen = harness::screen;
  const Box part{std::max(drawn->left, screen.left), std::max(drawn->bottom, screen.bottom),
                 std::min(drawn->right, screen.right), std::min(drawn->top, screen.top)};
  // Clipping turns a box that lies off the screen inside out: one from 800 to 900 on a screen 768
  // wide gets left 800 and right 768.
  if (part.left >= part.right || part.bottom >= part.top) return std::nullopt;
  return part;
}

std::optional<Vec2> Sight::touchPoint(const Sprite& thing, Vec2 aim) const {
  return nearest(aim, [&](Vec2 point) { return isSeenAt(thing, point); });
}

std::optional<Vec2> Sight::drawnNear(const Sprite& thing, Vec2 aim) const {
  // Without known pixels only the aim itself is tried; the search outward is for known pictures.
  if (!isKnown(thing)) return harness::screenBox(thing).contains(aim) ? std::optional(aim) : std::nullopt;
  return nearest(aim, [&](Vec2 point) { return isDrawnAt(thing, point); });
}

bool Sight::isDrawnNear(const Sprite& thing, Vec2 aim) const { return drawnNear(thing, aim).has_value(); }

std::string Sight::whyNotSeen(const Sprite& thing, Vec2 aim) const {
  const auto drawn = drawnNear(thing, aim);
  if (!drawn)
    return thing.picture() + " is not drawn within " + std::to_string(static_cast<int>(reach)) + " of " + place(aim);
  // The hider is looked up at the nearest drawn point, which may lie up to the reach away from the
  // aim. After touchPoint has failed, "nothing" means that the thing was not among the sprites in
  // the snapshot.
  const Sprite* hider = hiderOf(thing, *drawn);
  return thing.picture() + " at " + place(*drawn) + " is covered by " +
         (hider != nullptr ? hider->picture() : "nothing");
}

Vec2 touchPointOf(const harness::Game& game, const Sprite& thing, Vec2 aim) {
  const Sight sight(game, Pictures::in(game.assets()));
  const auto touched = sight.touchPoint(thing, aim);
  if (!touched) throw std::runtime_error(sight.whyNotSeen(thing, aim));
  return *touched;
}

}  // namespace players
