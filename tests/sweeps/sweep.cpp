/*
 * Plays a room until its drag hint shows up, then takes over the frames from the player to record
 * the glove's slide. The predicate given to the player latches a new appearance, and the recorder
 * clears that latch, follows the slide and remembers its step and start so that it isn't handed
 * out twice. The free functions compare sprites over time: one set notes what lies under a
 * fingertip and later tests it for change, the other notes places and later finds what moved with
 * the finger.
 */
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
    // The picture's name is copied, so a sprite that swaps its picture later can still be told
    // from what it was.
    found.push_back({sprite, sprite->picture(), harness::isShown(*sprite), sprite->displayedOpacity(),
                     harness::screenBox(*sprite).centre()});
  }
  return found;
}

bool isWorkedOn(Pictures& pictures, const Under& under, Vec2 fingertip) {
  const Sprite& sprite = *under.sprite;
  // A picture hidden at first has no earlier look to compare with, so it counts only once it is
  // drawn under the fingertip itself.
  if (!under.wasShown) return harness::isShown(sprite) && pictures.isOpaqueAt(sprite, fingertip);
  return !harness::isShown(sprite) || sprite.displayedOpacity() != under.opacity || sprite.picture() != under.picture ||
         engine::length(harness::screenBox(sprite).centre() - under.centre) > 2;
}

std::map<const Sprite*, Vec2> placesOf(const harness::Game& game) {
  std::map<const Sprite*, Vec2> places;
  for (const Sprite* sprite : game.sprites()) places[sprite] = harness::screenBox(*sprite).centre();
  return places;
}

std::vector<const Sprite*> ridersOf(const harness::Game& game, const std::map<const Sprite*, Vec2>& before, Vec2 way) {
  std::vector<const Sprite*> riders;
  for (const Sprite* sprite : game.sprites()) {
    const auto was = before.find(sprite);
    // With a way of (3, 0), a sprite gone from (100, 200) to (103, 200) leaves 0 and rides; one
    // that stayed leaves 3. A zero way would match whatever stood still.
    if (was != before.end() && engine::length(harness::screenBox(*sprite).centre() - was->second - way) < 0.01) {
      riders.push_back(sprite);
    }
  }
  return riders;
}

DragHintSweep::DragHintSweep(int room) : Sweep(room) {
  // In the hall and the piano room the first hand glides, and the pointers are target arrows.
  glider_ = game_.sprites(isTrayRoom(room) ? "A_Hand_Indication.png" : "pointerpck.png").at(0);
  for (const Sprite* hint : game_.sprites("A_Hand_Indication.png")) hints_.push_back(hint);
  for (const Sprite* hint : game_.sprites("pointerpck.png")) hints_.push_back(hint);
}

void DragHintSweep::playThrough(const std::function<void(const DragHint&)>& atHint) {
  const auto seen = [&] {
    if (const auto hint = watchAHint()) atHint(*hint);
  };
  // A child new to the room waits for its first hint before touching anything.
  for (int frame = 0; frame < firstHintWait && !watch(); ++frame) game_.frame();
  if (appeared_) seen();
  const auto player = players::playerFor(game_);
  while (player->playUntil([this] { return watch(); })) seen();
}

/// Notes a glide that shows up at its start while the finger is up, once at each step for each start.
bool DragHintSweep::watch() {
  const bool shown = harness::isShown(*glider_) && isGliding();
  // A glove that jumps from its slide's end back to its start without hiding counts as a new
  // appearance.
  const bool leapt = engine::length(gloveAt() - lastPlace_) > leap;
  if (shown && (!wasShown_ || leapt) && !game_.isPressed() && !tried_.contains(keyOf(step(), gloveAt()))) {
    appeared_ = true;
  }
  if (game_.isPressed()) appeared_ = false;
  wasShown_ = shown;
  lastPlace_ = gloveAt();
  return appeared_;
}

/// Watches one slide made while the room waits: a hint may show before the step it is for is written.
std::optional<DragHint> DragHintSweep::watchAHint() {
  // Left set, this would stop the player again at its very next look.
  appeared_ = false;
  for (int round = 0; round < 3 && awaitTheGlove(); ++round) {
    // Braces evaluate in order, so the step is read before the slide runs any frames.
    DragHint hint{step(), watchTheSlide()};
    if (hint.path.size() > 1 && step() == hint.waiting) {
      // Only a slide that moved within one step is remembered; a failed watch leaves its start
      // free to be tried again.
      tried_.insert(keyOf(hint.waiting, hint.path.front()));
      return hint;
    }
  }
  return std::nullopt;
}

std::vector<Vec2> DragHintSweep::watchTheSlide() {
  std::vector<Vec2> path{gloveAt()};
  for (int frame = 0; frame < longestGlide; ++frame) {
    game_.frame();
    // Tested before the place is added, so the jump back never joins the path: 100, 110, 110, 120,
    // 20 along one line records 100, 110, 120.
    if (!harness::isShown(*glider_) || engine::length(gloveAt() - path.back()) > leap) break;
    if (gloveAt() != path.back()) path.push_back(gloveAt());
  }
  return path;
}

bool DragHintSweep::awaitTheGlove() {
  for (int frame = 0; frame < longestGlide; ++frame) {
    if (harness::isShown(*glider_) && isGliding()) return true;
    game_.frame();
  }
  return false;
}

}  // namespace sweeps
