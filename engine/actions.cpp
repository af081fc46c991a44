/*
 * Builds actions from a duration and a start function, which reads the node and returns the
 * function that plays the run. Gradual changes go through tween, which turns elapsed time into
 * progress; sequences and repeats share chain, and easings bend the clock of the action they wrap.
 * Progress lives in the play functions, so one action can serve several runs at once. Those
 * functions hold references to the node or the Performance, which must outlive them.
 */
#include "engine/actions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/director.h"
#include "engine/sprite.h"

namespace engine {
namespace {

constexpr Seconds endless{std::numeric_limits<double>::infinity()};

// The effect happens when played, not when started, so together can start all its parts before one
// of them changes the node.
Action instant(std::function<void(Node&)> effect) {
  return {0s, [effect = std::move(effect)](Performance& run) -> Action::Play {
            return [effect, &run](Seconds) { effect(run.node); };
          }};
}

Tween travel(Node& node, Vec2 target, float height, int jumps) {
  const Vec2 start = node.position();
  return [&node, start, target, height, jumps, placed = start, drift = Vec2{}](float progress) mutable {
    // Whatever moved the node since the last call is kept as drift. If a move from 0 to 100 is
    // pushed by 10 halfway, it goes on from 60 and ends at 110.
    drift = drift + (node.position() - placed);
    // Each jump runs arc from 0 to 1, and 4 * arc * (1 - arc) peaks at 1 halfway. With two jumps,
    // progress 0.25 gives arc 0.5, the full height, and progress 1 gives arc 0, so the node lands.
    const float arc = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    placed = drift + Vec2{std::lerp(start.x, target.x, progress),
                          std::lerp(start.y, target.y, progress) + height * 4 * arc * (1 - arc)};
    node.setPosition(placed);
  };
}

Tween turn(Node& node, float target) {
  return [&node, start = node.rotation(), target](float progress) {
    node.setRotation(std::lerp(start, target, progress));
  };
}

/// Plays `count` legs one after another; what is left of a frame when one ends goes to the next.
Action chain(Seconds duration, std::size_t count, std::function<const Action&(std::size_t)> legs) {
  return {duration, [count, legAt = std::move(legs)](Performance& run) -> Action::Play {
            return [count, legAt, &run, index = std::size_t{0}, begun = Seconds{0},
                    play = Action::Play{}](Seconds elapsed) mutable {
              // With legs of 1s and 2s, a call at 1.5s finishes the first leg and gives the second
              // 0.5s. A leg that stops the run keeps the later ones from starting.
              for (; index < count && !run.stopped; ++index) {
                const Action& leg = legAt(index);
                // A leg starts only when its turn comes, so it reads the node as the earlier legs
                // left it.
                if (!play) play = leg.start(run);
                // Rounding must not put a later leg before its start: a fade would truncate that to a whole step back.
                const Seconds into = index == 0 ? elapsed : std::max(elapsed - begun, Seconds{0});
                // The first leg can be given a negative time, which lets an easing wind it up
                // backwards.
                if (!reached(elapsed, begun + leg.duration())) return play(into);
                play(leg.duration());
                play = nullptr;
                begun += leg.duration();
              }
            };
          }};
}

Action eased(const Action& action, std::function<double(double)> curve) {
  return {action.duration(), [action, curve = std::move(curve)](Performance& run) -> Action::Play {
            return [play = action.start(run), whole = action.duration(), curve](Seconds elapsed) {
              // A curve may leave the range 0 to 1, but the end is exact even where the curve just
              // misses 1, as in elasticOut. The test also keeps a zero duration out of the
              // division.
              play(elapsed < whole ? whole * curve(elapsed / whole) : whole);
            };
          }};
}

constexpr double overshoot = 1.70158;  // a tenth of the way

// Starts at 0 and ends at 1 but dips below 0 first: at time 0.5 the usual overshoot gives 0.25 *
// (1.35 - 1.70), about -0.09.
double windUp(double time, double amount) { return time * time * ((amount + 1) * time - amount); }

}  // namespace

Action tween(Seconds duration, std::function<Tween(Node&)> start) {
  return {duration, [duration, start = std::move(start)](Performance& run) -> Action::Play {
            return [duration, set = start(run.node)](Seconds elapsed) {
              set(duration > 0s ? static_cast<float>(elapsed / duration) : 1);
            };
          }};
}

// A jump of no height is a straight line, so moves keep outside pushes too.
Action moveTo(Seconds duration, Vec2 target) { return jumpTo(duration, target, 0); }

Action moveBy(Seconds duration, Vec2 distance) { return jumpBy(duration, distance, 0); }

Action jumpTo(Seconds duration, Vec2 target, float height, int jumps) {
  return tween(duration, [=](Node& node) { return travel(node, target, height, jumps); });
}

Action jumpBy(Seconds duration, Vec2 distance, float height, int jumps) {
  // The target is worked out at the start of each run, so repeated runs add up.
  return tween(duration, [=](Node& node) { return travel(node, node.position() + distance, height, jumps); });
}

Action scaleTo(Seconds duration, Scale target) {
  return tween(duration, [target](Node& node) -> Tween {
    return [&node, start = node.scale(), target](float progress) {
      node.setScale({std::lerp(start.x, target.x, progress), std::lerp(start.y, target.y, progress)});
    };
  });
}

Action rotateTo(Seconds duration, float degrees) {
  return tween(duration, [degrees](Node& node) { return turn(node, degrees); });
}

Action rotateBy(Seconds duration, float degrees) {
  return tween(duration, [degrees](Node& node) { return turn(node, node.rotation() + degrees); });
}

Action fadeTo(Seconds duration, int opacity) {
  return tween(duration, [opacity](Node& node) -> Tween {
    return [&node, start = node.opacity(), opacity](float progress) {
      node.setOpacity(std::lerp(start, opacity, progress));
    };
  });
}

Action fadeIn(Seconds duration) { return fadeTo(duration, 255); }

Action fadeOut(Seconds duration) { return fadeTo(duration, 0); }

Action blink(Seconds duration, int times) {
  return tween(duration, [times](Node& node) -> Tween {
    return [&node, wasVisible = node.isVisible(), times](float progress) {
      node.setVisible(progress < 1 ? std::fmod(progress * static_cast<float>(times), 1.0f) > 0.5f : wasVisible);
    };
  });
}

Action wait(Seconds duration) {
  return {duration, [](Performance&) -> Action::Play { return [](Seconds) {}; }};
}

Action show() { return instant(&Node::show); }

Action hide() { return instant(&Node::hide); }

Action call(std::function<void()> callback) {
  return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action flip(bool flipped) {
  // Throws std::bad_cast if the node is not a Sprite.
  return instant([flipped](Node& node) { dynamic_cast<Sprite&>(node).setFlipped(flipped); });
}

Action animate(const std::vector<std::string>& pictures, Seconds eachFrame) {
  std::vector<Action> frames;
  for (const std::string& picture : pictures) {
    // Holding the texture keeps it loaded between two showings.
    frames.push_back(instant([picture, loaded = graphics().loadTexture(picture)](Node& node) {
      dynamic_cast<Sprite&>(node).setPicture(picture);
    }));
    // The last picture is held as well, so a repeated animation keeps an even beat.
    frames.push_back(wait(eachFrame));
  }
  return sequence(std::move(frames));
}

Action sequence(std::vector<Action> legs) {
  Seconds duration{0};
  for (const Action& leg : legs) duration += leg.duration();
  // Copies of the action share one list, and the references that chain gets point into it.
  const auto shared = std::make_shared<const std::vector<Action>>(std::move(legs));
  return chain(duration, shared->size(), [shared](std::size_t index) -> const Action& { return (*shared)[index]; });
}

Action together(std::vector<Action> parts) {
  Seconds whole{0};
  for (const Action& part : parts) whole = std::max(whole, part.duration());
  return {whole, [whole, parts = std::move(parts)](Performance& run) -> Action::Play {
            std::vector<std::pair<Seconds, Action::Play>> plays;
            for (const Action& part : parts) plays.emplace_back(part.duration(), part.start(run));
            return [whole, plays = std::move(plays), &run](Seconds elapsed) mutable {
              for (auto& [duration, play] : plays) {
                // A part that stops the run silences the parts after it in the same call.
                if (!play || run.stopped) continue;
                // The longest parts follow an easing past their end.
                const bool endsEarly = duration < whole && reached(elapsed, duration);
                play(endsEarly ? duration : elapsed);
                if (endsEarly) play = nullptr;
              }
            };
          }};
}

Action repeat(int times, const Action& action) {
  return chain(action.duration() * times, static_cast<std::size_t>(times),
               [action](std::size_t) -> const Action& { return action; });
}

Action forever(const Action& action) {
  return chain(endless, std::numeric_limits<std::size_t>::max(),
               [action](std::size_t) -> const Action& { return action; });
}

Action backIn(const Action& action) {
  return eased(action, [](double time) { return windUp(time, overshoot); });
}

Action backOut(const Action& action) {
  return eased(action, [](double time) { return 1 - windUp(1 - time, overshoot); });
}

Action backInOut(const Action& action) {
  return eased(action, [](double time) {
    constexpr double amount = overshoot * 1.525;
    // Two half-size wind-ups at double speed, the second mirrored, meet at 0.5.
    return time < 0.5 ? windUp(2 * time, amount) / 2 : 1 - windUp(2 - 2 * time, amount) / 2;
  });
}

Action elasticOut(const Action& action, double period) {
  return eased(action, [period](double time) {
    // The swing halves with each tenth of the time; a period of 0.5 fits two swings into the
    // duration.
    return 1 - std::exp2(-10 * time) * std::cos(2 * std::numbers::pi * time / period);
  });
}

}  // namespace engine
