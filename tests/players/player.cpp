/*
 * Drives a room from start to end by touches alone. playUntil() calls act() over and over, and the
 * gestures are built from press, moveTo, lift and wait, each of which ends in afterFrame(). That
 * is where a run is cut short: by an Enough exception when the caller's condition holds, or by a
 * runtime_error when the room is gone or the time is up. A gesture can thus be abandoned at any
 * frame with the finger still down, and the next playUntil() first lifts it.
 */
#include "tests/players/player.h"

#include <algorithm>
#include <stdexcept>

#include "tests/players/sight.h"

namespace players {
namespace {

constexpr Seconds patience = 20min;
constexpr float stride = 24;  // how far the finger goes in a frame

}  // namespace

void Player::finish() {
  playUntil([] { return false; });
}

void Player::until(int step) {
  // Counting starts at the events already there, so a step written before the call does not
  // satisfy it. The lambda keeps its place in the list from one frame to the next.
  const bool written = playUntil([this, step, seen = game.events().size()]() mutable {
    for (const auto& events = game.events(); seen < events.size(); ++seen) {
      if (events[seen].kind == harness::Event::Kind::Step && events[seen].step == step) return true;
    }
    return false;
  });
  if (!written) throw std::runtime_error("the room ended without step " + std::to_string(step));
}

bool Player::playUntil(std::function<bool()> enough) {
  enough_ = std::move(enough);
  deadline_ = game.time() + patience;
  try {
    // This belongs inside the try, since lifting the finger or closing the popup may itself bring
    // about what the caller waits for.
    if (game.isPressed()) lift();
    if (game.isPopupOpen()) tapAt(popupNo);
    while (!nextButtonStands()) {
      act();
      wait(0.1s);
    }
  } catch (const Enough&) {
    return true;
  }
  return false;
}

bool Player::nextButtonStands() {
  const Sprite& next = game.room()->nextButton();
  const Vec2 place = next.position();
  if (!harness::screen.contains(place)) return false;
  // A button still sliding in has another position after the quarter second, and does not count as
  // standing.
  wait(0.25s);
  return next.position() == place;
}

void Player::afterFrame() const {
  // This check goes first, as step() below reads the room through the same pointer.
  if (game.room() == nullptr) throw std::runtime_error("the player has left the room");
  if (enough_()) throw Enough{};
  if (game.time() > deadline_) throw std::runtime_error("the player is stuck at step " + std::to_string(step()));
}

std::vector<const Sprite*> Player::findAll(const std::string& stem) const {
  const std::vector<Sprite*> found = game.shown(stem);
  return {found.begin(), found.end()};
}

const Sprite* Player::find(const std::string& stem) const {
  const auto found = findAll(stem);
  return found.empty() ? nullptr : found.back();
}

std::vector<Vec2> Player::placesOf(const std::string& stem) const {
  std::vector<Vec2> places;
  for (const Sprite* thing : findAll(stem)) places.push_back(thing->position());
  return places;
}

Vec2 Player::middleOf(const engine::Node& node) const {
  const Box box = harness::screenBox(node);
  const Box& screen = harness::screen;
  // Cut to the screen first: with the screen's left edge at 0, a box from -100 to 200 gives 100
  // across and not 50, which could be hidden or hard to reach for a thing further out.
  const Box part{std::max(box.left, screen.left), std::max(box.bottom, screen.bottom),
                 std::min(box.right, screen.right), std::min(box.top, screen.top)};
  return game.room()->fromScreen(part.centre());
}

Vec2 Player::onScreen(Vec2 point) const {
  const Box& screen = harness::screen;
  return game.room()->toScreen().apply(
      {std::clamp(point.x, screen.left + 1, screen.right - 1), std::clamp(point.y, screen.bottom + 1, screen.top - 1)});
}

void Player::press(Vec2 point) {
  finger_ = point;
  // Something that flies past the exit button cannot be grabbed there; the gesture then comes to nothing.
  if (!game.room()->exitButton().contains(point)) game.down(onScreen(point));
  afterFrame();
  // Read after the press, so a step that the press itself brings about does not end the gesture at
  // its first move.
  stepInHand_ = step();
}

bool Player::pressOn(const Sprite& thing) {
  const auto drawn = Sight(game, Pictures::in(game.assets())).drawnPart(thing);
  return drawn && pressOn(thing, game.room()->fromScreen(drawn->centre()));
}

bool Player::pressOn(const Sprite& thing, Vec2 point) {
  const Sight sight(game, Pictures::in(game.assets()));
  const Vec2 aim = onScreen(point);
  const auto touched = sight.touchPoint(thing, aim);
  if (!touched) {
    // A thing not drawn near, as one flying in at the edge of the screen, is not seen there yet.
    if (!sight.isDrawnNear(thing, aim)) return false;
    // Nor is one on its way behind another, as litter flying home behind the bin: the child waits for it to come out.
    // One that stays where it is hidden cannot be seen.
    const Vec2 now = harness::screenBox(thing).centre();
    // The first time a thing is found hidden, its place is noted and the gesture skipped. If it is
    // hidden again at the very same place, it is not on its way anywhere and the run fails; if it
    // has moved, the new place is noted and the wait goes on.
    const auto before = hiddenAt_.find(&thing);
    if (before == hiddenAt_.end() || before->second != now) {
      hiddenAt_[&thing] = now;
      return false;
    }
    throw std::runtime_error("step " + std::to_string(step()) + ": " + sight.whyNotSeen(thing, aim));
  }
  hiddenAt_.erase(&thing);
  // The caller's own point is kept when it can be touched as it is; otherwise the finger goes to
  // the nearby point that was found.
  press(*touched == aim ? point : game.room()->fromScreen(*touched));
  return true;
}

bool Player::moveTo(Vec2 point) {
  finger_ = point;
  game.move(onScreen(point));
  afterFrame();
  return step() == stepInHand_;
}

bool Player::glideTo(Vec2 point) {
  // A way of 100 takes four strides of 24 and a last move of 4, which lands exactly on the point.
  while (engine::length(point - finger_) > stride) {
    if (!moveTo(finger_ + (point - finger_) * (stride / engine::length(point - finger_)))) return false;
  }
  return moveTo(point);
}

bool Player::scrubAt(Vec2 point, int moves) {
  if (!glideTo(point)) return false;
  for (int move = 0; move < moves; ++move) {
    // Jiggles 4 to the right and 4 to the left of the point by turns, so that the finger keeps
    // moving while it stays in place.
    if (!moveTo(point + Vec2{move % 2 == 0 ? 4.0f : -4.0f, 0})) return false;
  }
  return true;
}

void Player::lift() {
  game.up();
  afterFrame();
}

void Player::wait(Seconds time) {
  for (const Seconds end = game.time() + time; !engine::reached(game.time(), end);) {
    game.frame();
    afterFrame();
  }
}

void Player::tapAt(Vec2 point) {
  press(point);
  lift();
}

void Player::tapOn(const Sprite& thing) {
  if (pressOn(thing)) lift();
}

void Player::tapOn(const Sprite& thing, Vec2 point) {
  if (pressOn(thing, point)) lift();
}

void Player::tap(const std::string& stem) {
  if (const Sprite* thing = find(stem)) tapOn(*thing);
}

void Player::tap(const std::string& stem, Vec2 point) {
  const Vec2 onTheScreen = game.room()->toScreen().apply(point);
  const auto things = findAll(stem);
  // Searched from the back, where the topmost sprite is, as in find().
  const auto there = std::find_if(things.rbegin(), things.rend(), [onTheScreen](const Sprite* thing) {
    return harness::screenBox(*thing).contains(onTheScreen);
  });
  if (there != things.rend()) tapOn(**there, point);
}

void Player::carry(const std::string& stem, const std::vector<Vec2>& path) {
  if (const Sprite* thing = find(stem)) carry(*thing, path);
}

void Player::carry(const Sprite& thing, const std::vector<Vec2>& path) {
  if (!pressOn(thing)) return;
  for (const Vec2 point : path) {
    if (!glideTo(point)) break;
  }
  // Reached even when the step changed on the way, so the thing is let go in either case.
  lift();
}

void Player::carryToRing(const std::string& stem, Vec2 reach) {
  const auto rings = findAll("Roundpck");
  // The reach is taken off because the tool's end must meet the ring: for a ring at 300, 400 and a
  // reach of -50, 0, the finger goes to 350, 400.
  if (!rings.empty()) carry(stem, {middleOf(*rings.front()) - reach});
}

void Player::rub(const std::string& stem, const std::vector<Vec2>& spots, int moves, Vec2 reach) {
  const Sprite* tool = find(stem);
  if (tool == nullptr || !pressOn(*tool)) return;
  for (const Vec2 spot : spots) {
    if (!scrubAt(spot - reach, moves)) break;
  }
  lift();
}

void Player::binLitter(const std::string& stem, Vec2 bin) {
  for (const Sprite* piece : findAll(stem)) {
    if (piece->rotation() == 0) return carry(*piece, {bin});
  }
}

// A box from 0, 0 to 100, 100 with spacing 40 gives rows at 100, 60 and 20, the first to the
// right, the next back to the left. The spacing must be above zero, or the loop would not end.
std::vector<Vec2> Player::rows(const Box& box, float spacing, Vec2 reach) {
  std::vector<Vec2> path;
  for (int row = 0; box.top - static_cast<float>(row) * spacing >= box.bottom; ++row) {
    const float y = box.top - static_cast<float>(row) * spacing;
    path.push_back(Vec2{row % 2 == 0 ? box.left : box.right, y} - reach);
    path.push_back(Vec2{row % 2 == 0 ? box.right : box.left, y} - reach);
  }
  return path;
}

}  // namespace players
