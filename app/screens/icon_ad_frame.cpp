/*
 * The host is asked about an ad only when placeAd runs, so one that loads later leaves the frame
 * at its first position until another call.
 */
#include "app/screens/icon_ad_frame.h"

#include "app/bridge/plumvex.h"
#include "app/screens/screen.h"

namespace app {

using namespace engine;

IconAdFrame::IconAdFrame(Vec2 withoutAd, int z) : Sprite("Framepck.png") {
  arrange(*this, withoutAd, {.z = z});
  run(pulse(1.05f, 1));
}

void IconAdFrame::placeAd(Vec2 at, Vec2 adAt) {
  if (Plumvex::isIconADLoaded()) {
    setPosition(at);
    Plumvex::showIconAd(adAt.x, adAt.y, 100, 100);
  } else {
    Plumvex::hideIconAd();
  }
}

}  // namespace app
