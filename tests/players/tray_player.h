#pragma once

#include <algorithm>

#include "rooms/framework/tray_room/states.h"
#include "tests/players/player.h"

namespace players {

using rooms::State;

/// From the finger to the head of a web remover.
constexpr Vec2 feathers{-140, 250};

/// The gestures that the hall and the piano room both ask for.
class TrayPlayer : public Player {
 public:
  using Player::Player;

 protected:
  const Sprite* findFree(const std::string& stem, State state = State::Free) const {
    const auto things = findAll(stem);
    const auto free = std::ranges::find_if(things, [state](const Sprite* thing) { return is(*thing, state); });
    return free == things.end() ? nullptr : *free;
  }

  void tapFree(const std::string& stem) {
    if (const Sprite* thing = findFree(stem)) tapOn(*thing);
  }

  void carryFree(const std::string& stem, Vec2 to) {
    if (const Sprite* thing = findFree(stem)) carry(*thing, {to});
  }

  /// Presses on a tool's icon, and returns whether the tool came out.
  bool pickUp(const std::string& iconStem) {
    const Sprite* icon = find(iconStem);
    if (icon == nullptr || !pressOn(*icon)) return false;
    if (is(*icon, State::Unseen)) return true;
    lift();
    return false;
  }

  void clean(const std::string& icon, const std::string& dirt, Vec2 reach) {
    auto pieces = findAll(dirt);
    std::erase_if(pieces, [](const Sprite* piece) { return rooms::isDone(*piece); });
    if (pieces.empty() || !pickUp(icon)) return;
    for (const Sprite* piece : pieces) {
      for (int bout = 0; bout < 30 && piece->isVisible() && !rooms::isDone(*piece); ++bout) {
        scrubAt(piece->position() - reach - Vec2{10, 0}, 10);
      }
    }
    lift();
  }
};

}  // namespace players
