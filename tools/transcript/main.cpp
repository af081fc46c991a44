// Plays the whole ring and prints everything that happens, so that two builds can be compared.

#include <iostream>

#include "tests/players/ring.h"

int main(int argc, char** argv) {
  try {
    if (argc != 2) throw std::invalid_argument("usage: transcript ASSETS_FOLDER");
    harness::Game game({.assets = argv[1]});
    players::playRing(game);
    for (const harness::Event& event : game.events()) {
      const bool isStep = event.kind == harness::Event::Kind::Step;
      std::cout << event.time.count() << ' ' << (isStep ? "step " + std::to_string(event.step) : event.name) << '\n';
    }
  } catch (const std::exception& error) {
    std::cerr << "transcript: " << error.what() << '\n';
    return 1;
  }
}
