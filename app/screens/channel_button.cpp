#include "app/screens/channel_button.h"

#include "app/bridge/ad_sponsor.h"
#include "app/screens/screen.h"
#include "engine/director.h"

namespace app {

using namespace engine;

// The button keeps its state in its opacity, too slightly to be seen.
constexpr int ready = 255;
constexpr int resting = 254;

ChannelButton::ChannelButton(Vec2 at, float large, float small) : Sprite("Common_Channel_Button.png") {
  arrange(*this, at, {.scale = 0, .z = 12});
  run(wait(1s), pulse(large, small));
}

bool ChannelButton::takeTap(Vec2 point) {
  if (!contains(point) || opacity() != ready) return false;
  setOpacity(resting);
  run(wait(1s), fadeTo(0s, ready));
  audio().play("chat.mp3");
  AdSponsor::showVideoSponsorAds();
  return true;
}

}  // namespace app
