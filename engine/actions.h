#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine {

// Moves and jumps add their share to wherever the node is, so they add up and survive a placing.
Action moveTo(Seconds duration, Vec2 target);
Action moveBy(Seconds duration, Vec2 distance);
Action jumpTo(Seconds duration, Vec2 target, float height, int jumps = 1);
Action jumpBy(Seconds duration, Vec2 distance, float height, int jumps = 1);

Action scaleTo(Seconds duration, Scale target);
/// Turns clockwise through the whole difference, never the short way round.
Action rotateTo(Seconds duration, float degrees);
Action rotateBy(Seconds duration, float degrees);
Action fadeTo(Seconds duration, int opacity);
Action fadeIn(Seconds duration);
Action fadeOut(Seconds duration);
/// Each blink is hidden for its first half and shown for its second; the node ends as it began.
Action blink(Seconds duration, int times);
Action wait(Seconds duration);

Action show();
Action hide();
Action call(std::function<void()> callback);

// For sprites only.
Action flip(bool flipped);
Action animate(const std::vector<std::string>& pictures, Seconds eachFrame);

Action sequence(std::vector<Action> legs);
Action together(std::vector<Action> parts);
Action repeat(int times, const Action& action);
Action forever(const Action& action);

template <std::same_as<Action>... More>
Action sequence(const Action& first, const More&... more) {
  return sequence(std::vector<Action>{first, more...});
}

template <std::same_as<Action>... More>
Action together(const Action& first, const More&... more) {
  return together(std::vector<Action>{first, more...});
}

template <std::same_as<Action>... More>
Action repeat(int times, const Action& first, const Action& second, const More&... more) {
  return repeat(times, sequence(first, second, more...));
}

template <std::same_as<Action>... More>
Action forever(const Action& first, const Action& second, const More&... more) {
  return forever(sequence(first, second, more...));
}

// Easings: the first winds up before it leaves, the second overshoots as it arrives, the third does both.
Action backIn(const Action& action);
Action backOut(const Action& action);
Action backInOut(const Action& action);
Action elasticOut(const Action& action, double period);

/// An action from a function that reads the start and returns how to set any progress, from 0 to 1.
using Tween = std::function<void(float progress)>;
Action tween(Seconds duration, std::function<Tween(Node&)> start);

}  // namespace engine
