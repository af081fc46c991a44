/*
 * Starts the room and has it keep seven jobs, made in the listed order, which share one scenery_.
 * That member is complete by then, since init() runs in the constructor's body.
 */
#include "rooms/hall/hall.h"

#include "rooms/hall/jobs.h"

namespace rooms::hall {

std::unique_ptr<Scene> HallView::createScene() { return sceneAround(create()); }

HallView::HallView() : TrayRoom(8) { init(); }

void HallView::init() {
  begin({72, 955.5}, Arrows::UnderHands);
  for (const auto make : {makeLitter, makeCleaning, makeSpeaker, makeTracing, makeCarving, makeClock, makeDecoration}) {
    keep(make(scenery_));
  }
}

void HallView::handRun() {
  for (Node& arrow : bouncingArrows()) arrow.setScale(0.5);
  TrayRoom::handRun();
}

}  // namespace rooms::hall
