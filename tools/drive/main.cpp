// Runs the game from a script on standard input, and reports what happens as one JSON object a line.

#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/sdl/offscreen.h"
#include "tests/players/player.h"

namespace {

using harness::Event;

// Takes the next word as a Value, or throws with the name of what was expected: "down 10" ends in
// "down 10: expected Y".
template <class Value>
Value read(std::istream& words, const char* what) {
  Value value{};
  if (!(words >> value)) throw std::invalid_argument(std::string("expected ") + what);
  return value;
}

// The braces matter: they guarantee that X is read before Y, which the arguments of an ordinary
// call would not.
engine::Vec2 readPoint(std::istream& words) { return {read<float>(words, "X"), read<float>(words, "Y")}; }

class Drive {
 public:
  Drive(const std::filesystem::path& assets, std::uint32_t seed)
      : screen_(assets, [this](const std::string& file) { missing(file); }) {
    // The game keeps a pointer to the screen's graphics, so the screen has to exist before it and
    // outlive it.
    game_.emplace(harness::Game::Options{.assets = assets, .seed = seed, .graphics = &screen_.graphics()});
    // The launch is not part of any script.
    reported_ = game_->events().size();
  }

  // Carries out one line of the script and skips a blank one. Leftover words are looked for after
  // the command has run, because only the command knows how many it takes.
  void obey(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    if (!(words >> command)) return;
    try {
      dispatch(command, words);
      if (std::string more; words >> more) throw std::invalid_argument("too many words");
    } catch (const std::exception& error) {
      // What happened before the failure is still printed, ahead of the error that ends the run.
      reportEvents();
      throw std::runtime_error(line + ": " + error.what());
    }
    reportEvents();
  }

 private:
  void missing(const std::string& file) {
    // The screen exists before the game does, and may report a file while there is no game to
    // record it.
    if (game_) game_->record(Event::Kind::Missing, file);
  }

  void dispatch(const std::string& command, std::istream& words) {
    if (command == "open") return open(read<std::string>(words, "a scene"));
    if (command == "down") return down(readPoint(words));
    if (command == "move") return game_->move(readPoint(words));
    if (command == "up") return game_->up();
    if (command == "cancel") return game_->cancel();
    if (command == "key") return game_->key();
    if (command == "wait") return wait(read<double>(words, "seconds"));
    if (command == "finish") return play(std::nullopt);
    if (command == "until") return play(read<int>(words, "a step"));
    if (command == "nodes") return reportNodes();
    if (command == "state") return reportState();
    if (command == "shot") return shoot(words);
    throw std::invalid_argument("no such command");
  }

  void open(const std::string& scene) {
    // Opening a scene empties the game's list of events, so the count starts over. That holds even
    // for an unknown name, which throws only after the list has been emptied.
    reported_ = 0;
    game_->open(scene);
  }

  // The flag is cleared in any case, but the finger is lifted only if it is still down: the script
  // may have sent "up" itself since the player stopped.
  void down(engine::Vec2 point) {
    // A player that was stopped in the middle of a gesture makes way.
    if (std::exchange(playerPressing_, false) && game_->isPressed()) game_->up();
    game_->down(point);
  }

  void wait(double seconds) {
    if (seconds < 0) throw std::invalid_argument("time does not run backwards");
    game_->wait(engine::Seconds(seconds));
  }

  void play(std::optional<int> untilStep) {
    const auto player = players::playerFor(*game_);
    untilStep ? player->until(*untilStep) : player->finish();
    // A player that stops at a step can leave the finger down; `down` has to know that this press
    // was not the script's.
    playerPressing_ = game_->isPressed();
    // Printed here and not left to `obey`, so that "done" follows all the events that led up to
    // it.
    reportEvents();
    begin("done", game_->time()) << "}\n";
  }

  void shoot(std::istream& words) {
    std::string file;
    // Takes the rest of the line, so a path may contain spaces and no word is left over for `obey`
    // to reject.
    if (!std::getline(words >> std::ws, file)) throw std::invalid_argument("expected a file");
    screen_.savePng(file);
  }

  // Leaves the object open, as in {"t":1.5,"event":"done", so that the caller can add fields and
  // must close it.
  static std::ostream& begin(const char* event, engine::Seconds time) {
    return std::cout << R"({"t":)" << time.count() << R"(,"event":")" << event << '"';
  }

  static void report(const Event& event) {
    // Adds the event's name under the given field, with quotes and backslashes escaped, and
    // returns the stream for further fields.
    const auto named = [&event](const char* kind, const char* field) -> std::ostream& {
      return begin(kind, event.time) << ",\"" << field << "\":" << std::quoted(event.name);
    };
    switch (event.kind) {
      case Event::Kind::Scene: named("scene", "name"); break;
      case Event::Kind::Step: begin("step", event.time) << R"(,"value":)" << event.step; break;
      case Event::Kind::Sound: named("sound", "file") << R"(,"loop":)" << event.loop; break;
      case Event::Kind::Particles: named("particles", "file"); break;
      case Event::Kind::Host: named("host", "method"); break;
      case Event::Kind::Missing: named("missing", "file"); break;
    }
    std::cout << "}\n";
  }

  // Prints the events from `reported_` on, each of them once. The flush also sends out what the
  // command itself has printed, so that a program at the other end of a pipe need not wait for it.
  void reportEvents() {
    for (; reported_ < game_->events().size(); ++reported_) report(game_->events()[reported_]);
    std::cout.flush();
  }

  // Lists hidden sprites as well. "visible" is the sprite's own flag, while "shown" also takes in
  // its parents, its opacity and the edges of the screen.
  void reportNodes() const {
    for (const engine::Sprite* sprite : game_->sprites()) {
      const engine::Box box = harness::screenBox(*sprite);
      begin("node", game_->time()) << R"(,"image":)" << std::quoted(sprite->picture()) << R"(,"x":)"
                                   << sprite->position().x << R"(,"y":)" << sprite->position().y << R"(,"z":)"
                                   << sprite->z() << R"(,"visible":)" << sprite->isVisible() << R"(,"opacity":)"
                                   << sprite->opacity() << R"(,"box":[)" << box.left << ',' << box.bottom << ','
                                   << box.right << ',' << box.top << R"(],"shown":)" << harness::isShown(*sprite)
                                   << "}\n";
    }
  }

  void reportState() const {
    begin("state", game_->time()) << R"(,"step":)" << (game_->room() != nullptr ? game_->room()->step() : 0)
                                  << R"(,"popup":)" << game_->isPopupOpen() << R"(,"loops":[)";
    // Empty before the first file and a comma from then on, so that no loops give [] and two give
    // ["a","b"].
    const char* separator = "";
    for (const std::string& file : game_->audibleLoops())
      std::cout << std::exchange(separator, ",") << std::quoted(file);
    std::cout << "]}\n";
  }

  // Declared before the game, so that it is destroyed after it.
  platform::Offscreen screen_;
  std::optional<harness::Game> game_;
  // How many of the game's events have been printed, and so the index of the next one.
  std::size_t reported_ = 0;
  bool playerPressing_ = false;
};

std::uint32_t readSeed(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return 1;
  if (arguments.size() != 2 || arguments[0] != "--seed") throw std::invalid_argument("usage: drive [--seed N]");
  std::istringstream number(arguments[1]);
  return read<std::uint32_t>(number, "a number after --seed");
}

}  // namespace

int main(int argc, char** argv) {
  std::clog.rdbuf(nullptr);  // standard error is for what has gone wrong, not for the game's log
  try {
    const std::uint32_t seed = readSeed({argv + 1, argv + argc});
    // Linux links this path to the running program, so the assets are found beside it from any
    // working directory.
    Drive drive(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets", seed);
    // JSON needs true and false where a stream would print 1 and 0. Seven digits keep 123.4567
    // whole, which the default six would round to 123.457.
    std::cout << std::boolalpha << std::setprecision(7);
    // The first command that fails leaves this loop and ends the run with status 1; the end of the
    // input ends it with 0.
    for (std::string line; std::getline(std::cin, line);) drive.obey(line);
  } catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return 1;
  }
}
