/*
 * Makes a bottle puff by swapping pictures while its tool is held; picking it up starts the turns,
 * and letting go or finishing ends them through `stopPuffing`.
 */
#include "rooms/framework/puffing_spray.h"

namespace rooms {

PuffingSpray::PuffingSpray(StepRoom& room, const Setup& setup)
    : tool(room, {.waiting = setup.waiting,
                  .held = setup.bottle,
                  .home = setup.home,
                  .hitBox = setup.hitBox,
                  .riders = {{&setup.pressed}, {&setup.mist, setup.mistOffset}},
                  .loop = whileHeld("cleaningSpray.mp3")}),
      bottle_(setup.bottle),
      pressed_(setup.pressed),
      mist_(setup.mist) {
  tool.onPickUp([this] { takeTurns({bottle_}, {pressed_, mist_}, 0.25s); });
  tool.onLetGo([this] { stopPuffing(); });
  tool.returnWith(pressed_);
  tool.returnWith(mist_, setup.mistHome);
}

void PuffingSpray::stopPuffing() const {
  // Stops the turns before setting what shows, or they would go on switching it.
  Nodes{bottle_, pressed_, mist_}.stopActions();
  Nodes{pressed_, mist_}.hide();
  bottle_.show();
}

void PuffingSpray::finish() {
  tool.finish();
  stopPuffing();
  // Must follow `stopPuffing`, which would stop this flight too.
  Nodes{bottle_, pressed_}.run(tool.flyHome());
}

}  // namespace rooms
