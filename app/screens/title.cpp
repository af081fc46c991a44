/*
 * Sets out the title screen and leads on to the room selection. The constructor starts staggered
 * entrances: the title at once, the broom after one second, the play and more buttons after two.
 * From then on actions and schedules keep the picture moving, and onTap decides where a touch
 * leads.
 */
#include "app/screens/title.h"

#include "app/bridge/plumvex.h"
#include "app/screens/icon_ad_frame.h"
#include "app/screens/room_select.h"
#include "engine/director.h"
#include "engine/emitter.h"

namespace app {

using namespace engine;

Main_Screen::Main_Screen() : Screen("bg_mainpck.png") {
  Plumvex::hideIconAd();
  Plumvex::hideBannerAds();
  addPrincess();
  addTitle();
  addButtons();
  // One whoosh each for the title, the broom and the buttons.
  schedule(whoosh_, every(1s).repeats(2).firstAfter(0.01s));
  // With the first run that makes 500 sparkles, the last after 499 × 3 = 1497 seconds, about 25
  // minutes.
  schedule(wandSparkle_, every(3s).repeats(499).firstAfter(0.01s));
}

void Main_Screen::addPrincess() {
  addSprite(*this, "Hand_left_kneepck.png", {458.399139f, 447.098633f});
  addSprite(*this, "Hand_left_uppck.png", {403.199188f, 486.76059f});
  addSprite(*this, "Rigght_handpck.png", {671.998962f, 430.873291f});
  addSprite(*this, "Charecerpck.png", {502.799133f, 372.281769f});
  addEyelids(*this, "Blink5pck.png", {537.599121f, 614.760559f});
  addSprite(*this, "Magic_wandpck.png", {392.39917f, 578.704224f});
}

void Main_Screen::addTitle() {
  // The two moves cancel out, so nothing drifts. It never ends and therefore has to come last in a
  // chain.
  const Action bob = forever(moveBy(1s, {0, -10}), moveBy(1s, {0, 10}));
  addSprite(*this, "Title_Cleanpck.png", {384, 622.225098f}, {.scale = 0})
      .run(together(backOut(scaleTo(1s, 1)), jumpTo(1s, {384, 772.225098f}, 100)), wait(1s), bob);
  // Flies in from beyond the left edge and comes to rest at x = 372, since -228 + 600 = 372.
  addSprite(*this, "Broom_titlepck.png", {-228.000824f, 946.47876f}).run(wait(1s), backOut(moveBy(1s, {600, 0})), bob);
}

void Main_Screen::addButtons() {
  play_ = &addSprite(*this, "Playpck.png", {178.799316f, -178.140808f});
  more_ = &addSprite(*this, "Morepck.png", {178.799316f, -410}, {.z = 50});
  // Both rise by 600 from below the screen, play to about 422 and more to 190, and pulse only once
  // they are there.
  for (Sprite* button : {play_, more_}) button->run(wait(2s), backOut(moveBy(1s, {0, 600})), pulse(1.1f, 1));

  add<IconAdFrame>(Vec2{6930, 91.200226f}, 50).placeAd({693, 91.200226f}, {693, 101});
  channel_ = &add<ChannelButton>(Vec2{527, 110}, 0.5f, 0.4f);
}

void Main_Screen::sparkleWand() { add<Emitter>("Magic.plist").setPosition({373.199188f, 663.436584f}); }

void Main_Screen::onTap(Vec2 point) {
  if (play_->contains(point)) {
    director().replaceScene(Level_Screen::createScene());
    playClick();
  }
  // A tap that the channel button takes ends here, so it cannot open the other apps as well.
  if (channel_->takeTap(point)) return;
  if (more_->contains(point)) openMoreApps();
}

}  // namespace app
