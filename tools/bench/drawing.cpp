#include "engine/painter.h"
#include "tests/players/player.h"
#include "tools/bench/measures.h"

namespace bench {
namespace {

float pixelsCovered() {
  const engine::Director& director = engine::director();
  float pixels = 0;
  for (const engine::Stamp& stamp : engine::Painter::stampsOf(*director.scene(), director.windowSize())) {
    pixels += overlap(stamp.bounds(), harness::screen).area();
  }
  return pixels;
}

engine::Seconds findBusiestMoment(const harness::Game::Options& options, int room) {
  harness::Game game(options);
  game.open(std::to_string(room));
  std::pair<float, engine::Seconds> busiest{};
  players::playerFor(game)->playUntil([&] {
    if (const float pixels = pixelsCovered(); pixels > busiest.first) busiest = {pixels, game.time()};
    return false;
  });
  return busiest.second;
}

Drawn measureFrame(Rig& rig) {
  const auto frame = [&rig] { rig.drawFrame(); };
  frame();
  const Yardstick yardstick(rig);
  return {rig.stamps().size(), race(rig, frame, yardstick), yardstick.likeness()};
}

}  // namespace

Drawings measureDrawing(Rig& rig, const std::filesystem::path& assets, int room) {
  const harness::Game::Options options{.assets = assets, .graphics = &rig};
  const engine::Seconds busiest = findBusiestMoment(options, room);

  harness::Game game(options);
  game.open(std::to_string(room));
  const Drawn atStart = measureFrame(rig);
  if (!players::playerFor(game)->playUntil([&] { return game.time() >= busiest; })) {
    throw std::runtime_error("a room does not play the same way twice");
  }
  return {atStart, measureFrame(rig)};
}

}  // namespace bench
