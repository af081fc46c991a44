#include "tests/players/look.h"

#include <algorithm>
#include <cmath>

#include "engine/bar.h"

namespace players {

Look::Look(const harness::Game& game, const std::vector<const Sprite*>& hints) {
  for (const Sprite* sprite : game.sprites()) {
    if (std::ranges::find(hints, sprite) != hints.end()) continue;
    const auto* bar = dynamic_cast<const engine::Bar*>(sprite);
    seen_[sprite] = {sprite->picture(),   harness::screenBox(*sprite), harness::isShown(*sprite),
                     sprite->isRunning(), sprite->displayedOpacity(),  bar != nullptr ? bar->percent() : 0};
  }
}

bool Look::hasChangedSince(const Look& before, std::optional<Vec2> fingersWay) const {
  return std::ranges::any_of(seen_, [&before, fingersWay](const auto& now) {
    const auto then = before.seen_.find(now.first);
    return then != before.seen_.end() && now.second.changedFrom(then->second, fingersWay);
  });
}

bool Look::Sight::changedFrom(const Sight& then, std::optional<Vec2> fingersWay) const {
  // Only the jobs change pictures.
  if (percent > then.percent || picture != then.picture) return true;
  // Something on its way that is stopped and taken out of view has been dealt with, as a fly caught. Else what was
  // already on its way (a blink, a pulse, a wriggle), and what the finger carried, tells nothing.
  if (then.busy) return then.shown && !shown && !busy;
  if (fingersWay && length(box.centre() - then.box.centre() - *fingersWay) < 1) return false;
  // Trash and apples shrink as they drop into the bin or the basket.
  const bool resized = std::abs(area() - then.area()) > 1;
  return opacity < then.opacity || (shown && (!then.shown || resized));
}

}  // namespace players
