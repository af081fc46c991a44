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

/// Times the frame that the director has ready, painted after the frame that the rig painted last.
Drawn measureFrame(Rig& rig, const Peers& peers) {
  rig.holdLastFrame();
  const auto frame = [&rig] { rig.drawFrame(); };
  frame();
  peers.gles.copyFrame();
  peers.software.copyFrame();
  const Race raced = race(rig, frame, peers);
  rig.letGo();
  return {rig.stamps().size(), raced, peers.gles.likeness(), peers.software.likeness()};
}

}  // namespace

Drawings measureDrawing(Rig& rig, const std::filesystem::path& assets, int room) {
  const harness::Game::Options options{.assets = assets, .graphics = &rig};
  const engine::Seconds busiest = findBusiestMoment(options, room);
  Yardstick gles(rig, Yardstick::Driver::Gles);
  Yardstick software(rig, Yardstick::Driver::Software);
  const Peers peers{gles, software};

  harness::Game game(options);
  game.open(std::to_string(room));
  const Drawn atStart = measureFrame(rig, peers);
  const engine::Seconds frame = engine::director().frameInterval();
  const bool reached = players::playerFor(game)->playUntil([&] {
    if (engine::reached(game.time() + frame, busiest) && !engine::reached(game.time(), busiest)) rig.drawFrame();
    return engine::reached(game.time(), busiest);
  });
  if (!reached) throw std::runtime_error("a room does not play the same way twice");
  return {atStart, measureFrame(rig, peers)};
}

Played measurePlay(Rig& rig, const std::filesystem::path& assets, int room) {
  Yardstick gles(rig, Yardstick::Driver::Gles);
  Yardstick software(rig, Yardstick::Driver::Software);
  Played played;
  long frames = 0;
  const auto playFrame = [&] {
    engine::director().step();
    played.game.push_back(timed([&rig] { rig.drawFrame(); }));
    if (++frames % framesToAPeerFrame != 0) return;
    // The same frame again, painted in full as it was before only what changed was painted.
    rig.repaintAll();
    played.inFull.push_back(timed([&rig] { rig.drawFrame(); }));
    for (auto [peer, times] : {std::pair{&gles, &played.gles}, {&software, &played.software}}) {
      peer->copyFrame();
      peer->wakeUp();
      times->push_back(timed([&drawn = *peer] { drawn.drawFrame(); }));
    }
    rig.makeCurrent();
  };
  const auto play = [&](const std::function<void()>& eachFrame) {
    harness::Game game({.assets = assets, .graphics = &rig, .playFrame = eachFrame});
    game.open(std::to_string(room));
    players::playerFor(game)->finish();
  };
  play(playFrame);
  // The same play again, on swapped windows: one that says that its pixels come back two frames old, as those of a
  // pair of buffers do; and one that says nothing, which is painted through a kept picture.
  const auto twoFramesOld = [] { return std::optional(2); };
  // On the swapped one, each frame painted in full is timed beside the same frame painted in full as before, one first
  // and then the other in turns, so that a machine that gets busier or quieter during the play slows both alike.
  const auto inFullOnTheSwappedWindow = [&] { played.swappedInFull.push_back(rig.drawFrameInFullAgain()); };
  const auto inFullAsBefore = [&] {
    rig.setWindowKeepsFrames(true);
    played.inFullBesideSwapped.push_back(rig.drawFrameInFullAgain());
    rig.setBufferAge(twoFramesOld);
  };
  rig.setBufferAge(twoFramesOld);
  frames = 0;
  play([&] {
    engine::director().step();
    played.swapped.push_back(timed([&rig] { rig.drawFrame(); }));
    if (++frames % framesToAPeerFrame != 0) return;
    if (frames / framesToAPeerFrame % 2 == 0) {
      inFullOnTheSwappedWindow();
      inFullAsBefore();
    } else {
      inFullAsBefore();
      inFullOnTheSwappedWindow();
    }
  });
  rig.setBufferAge([] { return std::nullopt; });
  frames = 0;
  play([&] {
    engine::director().step();
    played.kept.push_back(timed([&rig] { rig.drawFrame(); }));
    if (++frames % framesToAPeerFrame == 0) played.keptInFull.push_back(rig.drawFrameInFullAgain());
  });
  rig.setWindowKeepsFrames(true);
  return played;
}

}  // namespace bench
