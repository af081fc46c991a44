/*
 * Builds the short motions that the rooms share, mostly as actions for the caller to run;
 * `retire`, `oneByOne` and `takeTurns` act on the nodes at once.
 */
#include "rooms/framework/motions.h"

namespace rooms {

void retire(Node& node) {
  // Comes first, since an action still running could move the node back or show it again.
  node.stopActions();
  node.hide();
  park(node);
}

void retire(const Nodes& nodes) {
  for (Node& node : nodes) retire(node);
}

Action slideIn(Vec2 distance, Seconds duration) { return backOut(moveBy(duration, distance)); }

Action slideOut(Vec2 distance, Seconds duration) { return backIn(moveBy(duration, distance)); }

Action flyTo(Seconds duration, Vec2 place) { return backInOut(moveTo(duration, place)); }

Action hopTo(Vec2 place, Seconds duration) { return jumpTo(duration, place, 100); }

Action showAfter(Seconds delay) { return sequence(wait(delay), show()); }

Action hideAfter(Seconds delay) { return sequence(wait(delay), hide()); }

Action showFor(Seconds duration) { return sequence(show(), wait(duration), hide()); }

Action hideFor(Seconds duration) { return sequence(hide(), wait(duration), show()); }

Action pulse(Scale first, Scale second) { return forever(scaleTo(0.5s, first), scaleTo(0.5s, second)); }

// The jump covers no distance, so the node hops on the spot while it shrinks.
Action shrinkAway() { return together(scaleTo(0.5s, 0), jumpBy(0.5s, {0, 0}, 100)); }

void oneByOne(const Nodes& row, Seconds delay, Seconds gap, const Action& motion) {
  // With a delay of 1s and a gap of 0.5s, three nodes start at 1s, 1.5s and 2s.
  for (std::size_t index = 0; index < row.size(); ++index) row[index].run(wait(delay + gap * index), motion);
}

// `second` must be hidden beforehand, because nothing hides it during the first wait. After that
// one hides as the other shows, each for one `turn`.
void takeTurns(const Nodes& first, const Nodes& second, Seconds turn) {
  first.run(forever(wait(turn), hideFor(turn)));
  second.run(forever(wait(turn), showFor(turn)));
}

}  // namespace rooms
