#include "tests/sweeps/sweep.h"

#include <algorithm>

namespace sweeps {

std::string at(Vec2 point) { return text("(%.1f, %.1f)", point.x, point.y); }

std::vector<Sprite*> topmostFirst(std::vector<Sprite*> sprites) {
  std::ranges::reverse(sprites);
  return sprites;
}

std::vector<Under> underneath(const harness::Game& game, Pictures& pictures, Vec2 point) {
  std::vector<Under> found;
  for (const Sprite* sprite : topmostFirst(game.sprites())) {
    if (isUnseen(*sprite) || !pictures.isOpaqueAt(*sprite, point)) continue;
    found.push_back({sprite, sprite->picture(), harness::isShown(*sprite), sprite->displayedOpacity(),
                     harness::screenBox(*sprite).centre()});
  }
  return found;
}

bool isWorkedOn(Pictures& pictures, const Under& under, Vec2 fingertip) {
  const Sprite& sprite = *under.sprite;
  if (!under.wasShown) return harness::isShown(sprite) && pictures.isOpaqueAt(sprite, fingertip);
  return !harness::isShown(sprite) || sprite.displayedOpacity() != under.opacity || sprite.picture() != under.picture ||
         engine::length(harness::screenBox(sprite).centre() - under.centre) > 2;
}

}  // namespace sweeps
