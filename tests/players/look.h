#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/players/player.h"

namespace players {

/// What a child can see of every picture at one moment, but for the hints.
class Look {
 public:
  Look(const harness::Game& game, const std::vector<const Sprite*>& hints);

  /// Whether something that the finger did not carry has since faded, shown, grown (or shrunk) or taken a new picture.
  /// What was already on its way (a blink, a pulse, a wriggle) tells nothing, nor what only moves.
  bool hasChangedSince(const Look& before, std::optional<Vec2> fingersWay = {}) const;

 private:
  struct Sight {
    std::string picture;
    Box box;
    bool shown;
    bool busy;
    int opacity;
    float percent;

    float area() const { return box.size().width * box.size().height; }
    bool changedFrom(const Sight& then, std::optional<Vec2> fingersWay) const;
  };

  std::map<const Sprite*, Sight> seen_;
};

}  // namespace players
