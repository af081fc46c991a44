/*
 * Sets up a cutter as a tray icon and two blade sprites, and plays its trip to a cut and back.
 * Both blades travel the same way at the same time; during a snip the first is hidden and the
 * second shown, so they look like one tool closing. The icon returns when the trip is over.
 */
#include "rooms/gate/cutter.h"

namespace rooms::gate {
namespace {

// Used for the starting look and for the end of the trip, so the blades finish at the angle they
// began with.
constexpr float restingAngle = -60;
constexpr Look bladesLook{.z = toolZ, .rotation = restingAngle, .hidden = true};

}  // namespace

Cutter::Cutter(StepRoom& room, AnyStep waiting, OnRelease onRelease)
    : icon(room.sprite("plant_Cut_Thumbpck.png", {1120.4, 149.63}, onTrayFlipped)),
      blades(room.family("plant_Cut_use%dpck.png", Places(2, {643.2, 146.93}), bladesLook)),
      tool(room, {.waiting = waiting,
                  .held = blades[0],
                  .icon = &icon,
                  .home = {620.4, 149.63},
                  .riders = {{&blades[1]}},
                  .onRelease = onRelease}) {}

void Cutter::cut(Vec2 at, float turn, Seconds closedFor, std::optional<Vec2> onward) const {
  // Builds the whole trip around a given snip, which is repeated after the onward move if there is
  // one. Both snips last closedFor, so the two blades stay together.
  const auto trip = [&](const Action& snip) {
    const Action snips = onward ? sequence(snip, moveBy(1s, *onward), snip) : snip;
    return sequence(together(hopTo(at), rotateBy(0.5s, turn)), snips,
                    together(tool.flyHome(), rotateTo(1s, restingAngle)), hide());
  };
  const Action open = trip(hideFor(closedFor));
  blades[0].run(open);
  blades[1].run(trip(showFor(closedFor)));
  // Taking the time from the action itself keeps the icon right for one cut or two.
  icon.run(showAfter(open.duration()));
}

}  // namespace rooms::gate
