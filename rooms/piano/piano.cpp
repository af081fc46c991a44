/*
 * Hands one shared scenery to seven job makers in turn and keeps each job; handRun also sets the
 * cable arrows bouncing after the base class has done its part.
 */
#include "rooms/piano/piano.h"

#include "rooms/piano/jobs.h"

namespace rooms::piano {

std::unique_ptr<Scene> Pianou_View::createScene() { return sceneAround(create()); }

Pianou_View::Pianou_View() : TrayRoom(9) { init(); }

void Pianou_View::init() {
  begin({151.2, 973.5}, Arrows::OverHands);
  for (const auto make :
       {makeObjects, makeCabinet, makeCables, makePolishing, makeDiamonds, makeAssembly, makeKeyboard}) {
    keep(make(scenery_));
  }
}

void Pianou_View::handRun() {
  TrayRoom::handRun();
  bounce(scenery_.cables.arrows);
}

}  // namespace rooms::piano
