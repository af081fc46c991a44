#include "tests/players/catcher.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "tests/players/sight.h"

namespace players {
namespace {

using namespace std::chrono_literals;

/// What falls is on its way whenever it shows: it never stops falling.
std::vector<const engine::Sprite*> fallingNow(const harness::Game& game, const std::string& stem) {
  std::vector<const engine::Sprite*> falling;
  for (const engine::Sprite* thing : game.shown(stem)) {
    if (thing->isRunning()) falling.push_back(thing);
  }
  return falling;
}

/// The catch box rides just above the catcher, at its x.
const engine::Sprite& catchBoxOf(const harness::Game& game, const engine::Sprite& catcher) {
  for (const engine::Sprite* box : game.sprites("Gen_efaultpck.png")) {
    if (box->position().x == catcher.position().x && box->position().y > catcher.position().y &&
        box->position().y - catcher.position().y <= 20) {
      return *box;
    }
  }
  throw std::runtime_error("no catch box rides with " + catcher.picture());
}

/// Whether the catch box would meet the thing if it stood at the thing's x.
bool wouldMeet(const engine::Sprite& catchBox, const engine::Sprite& thing) {
  const float shift = thing.position().x - catchBox.position().x;
  const engine::Box box = harness::screenBox(catchBox);
  return harness::screenBox(thing).intersects({box.left + shift, box.bottom, box.right + shift, box.top});
}

}  // namespace

int catchEveryFall(harness::Game& game, const CatchPictures& pictures, int falls) {
  const std::vector<engine::Sprite*> catchers = game.shown(pictures.catcher);
  if (catchers.empty()) throw std::runtime_error("no " + pictures.catcher + " to pick up");
  const engine::Sprite& catcher = *catchers.front();
  const engine::Sprite& catchBox = catchBoxOf(game, catcher);
  game.down(touchPointOf(game, catcher, catcher.position()));
  const int inHand = game.room()->step();
  std::set<const engine::Sprite*> served;
  int moves = 0;
  for (const engine::Seconds end = game.time() + falls * 8s; moves < falls && game.time() < end;) {
    if (game.room()->step() != inHand) break;
    const auto falling = fallingNow(game, pictures.falling);
    std::erase_if(
        served, [&falling](const engine::Sprite* thing) { return std::ranges::find(falling, thing) == falling.end(); });
    const auto reaching = std::ranges::find_if(
        falling, [&](const engine::Sprite* thing) { return !served.contains(thing) && wouldMeet(catchBox, *thing); });
    if (reaching == falling.end()) {
      game.frame();
      continue;
    }
    served.insert(*reaching);
    // The catcher keeps to its line whatever the height of the finger, which changes so that every move counts.
    game.move({(*reaching)->position().x, catcher.position().y + static_cast<float>(moves % 2) * 100});
    ++moves;
  }
  game.up();
  return moves;
}

}  // namespace players
