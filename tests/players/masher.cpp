#include "tests/players/masher.h"

#include <algorithm>

#include "tests/players/sight.h"

namespace players {
namespace {

constexpr int mostRounds = 1500;

bool isButton(const std::string& picture) {
  return picture == "levelpck.png" || picture == "level.png" || picture == "nextpck.png";
}

}  // namespace

Masher::Masher(harness::Game& game, std::uint32_t seed) : game_(game), player_(playerFor(game)), random_(seed) {}

int Masher::below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }

void Masher::playThrough() {
  for (int antics = below(4); antics > 0; --antics) misbehave();
  for (int round = 0; round < mostRounds && followPlayer(); ++round) {
    breakOff();
    for (int antics = below(4); antics > 0; --antics) misbehave();
  }
  player_->finish();
  game_.wait(10s);
}

/// Stops after a while, or on the very frame in which a step is written or a sound says that something has scored.
bool Masher::followPlayer() {
  const Seconds end = game_.time() + 0.05s * (1 + below(below(3) == 0 ? 160 : 30));
  const auto awaited = below(2) == 0 ? harness::Event::Kind::Step : harness::Event::Kind::Sound;
  return player_->playUntil([this, end, awaited, wasPressed = false, seen = game_.events().size()]() mutable {
    if (game_.isPressed() && !wasPressed) recent_ = {game_.finger()};
    wasPressed = game_.isPressed();
    for (; seen < game_.events().size(); ++seen) {
      if (game_.events()[seen].kind == awaited && below(2) == 0) return true;
    }
    return game_.time() > end;
  });
}

void Masher::breakOff() {
  if (!game_.isPressed()) return;
  recent_.resize(std::min<std::size_t>(recent_.size(), 1));
  recent_.push_back(game_.finger());
  switch (below(6)) {
    case 0: return game_.cancel();
    case 1: return answerNo();
    case 2: game_.wait(0.5s * below(14)); return game_.up();
    default: return game_.up();
  }
}

void Masher::answerNo() {
  game_.key();
  if (game_.isPressed()) {
    game_.move(anywhere());
    game_.up();
  }
  game_.down(game_.room()->toScreen().apply(popupNo));
  game_.up();
}

void Masher::misbehave() {
  const Vec2 point = somethingInPlay();
  switch (below(8)) {
    case 0: tap(point); return tap(point);
    case 1: return tap(anywhere());
    case 2: return game_.wait(0.05s * below(20));
    default: return grab(point);
  }
}

/// Drags whatever is there about, to an edge as likely as not.
void Masher::grab(Vec2 point) {
  press(point);
  for (int legs = below(3); legs > 0; --legs) {
    Vec2 target = below(3) == 0 ? somethingInPlay() : anywhere();
    if (below(3) == 0) target.x = below(2) == 0 ? harness::screen.left : harness::screen.right;
    const Vec2 from = game_.finger();
    const int moves = 1 + below(8);
    for (int move = 1; move <= moves; ++move) {
      game_.move(from + (target - from) * (static_cast<float>(move) / static_cast<float>(moves)));
    }
  }
  breakOff();
}

void Masher::tap(Vec2 point) {
  press(point);
  game_.up();
}

/// Keeps off the two buttons, which would only leave the room.
void Masher::press(Vec2 point) {
  const auto shown = game_.shown();
  const bool onButton = std::ranges::any_of(shown, [point](const Sprite* sprite) {
    return isButton(sprite->picture()) && harness::screenBox(*sprite).contains(point);
  });
  if (!onButton) game_.down(point);
}

/// Where the finger last went down or up, or the middle of a thing that is moving, or of any thing at all, where the
/// screen shows that thing.
Vec2 Masher::somethingInPlay() {
  if (!recent_.empty() && below(2) == 0) return recent_[below(static_cast<int>(recent_.size()))];
  auto things = game_.shown();
  if (below(4) != 0) std::erase_if(things, [](const Sprite* sprite) { return !sprite->isRunning(); });
  const Sight sight(game_, Pictures::in(game_.assets()));
  std::erase_if(things, [&sight](const Sprite* thing) {
    const Vec2 centre = harness::screenBox(*thing).centre();
    return !harness::screen.contains(centre) || !sight.isSeenAt(*thing, centre);
  });
  if (things.empty()) return anywhere();
  return harness::screenBox(*things[below(static_cast<int>(things.size()))]).centre();
}

Vec2 Masher::anywhere() { return {static_cast<float>(below(769)), static_cast<float>(below(1025))}; }

std::multiset<std::string> picturesInView(harness::Game& game) {
  const auto player = playerFor(game);
  std::multiset<std::string> pictures;
  for (const Sprite* sprite : game.shown()) {
    // Hit boxes are transparent, and rubbed-away dirt may keep a trace that nobody can see.
    const bool unseen =
        sprite->picture() == "Gen_efaultpck.png" || sprite->picture() == "A_dummy_dot.png" || sprite->opacity() < 16;
    if (!unseen && !player->mayVary(sprite->picture())) pictures.insert(sprite->picture());
  }
  return pictures;
}

}  // namespace players
