/*
 * Fills the time between two rooms with a progress bar and ads. The constructor builds the screen,
 * and once the bar's frame has sprung into place stepBar runs every tenth of a second. When a step
 * finds the bar full, finish puts the top banner back and opens the room that level_count names at
 * that moment.
 */
#include "app/screens/loading.h"

#include "app/bridge/ad_sponsor.h"
#include "app/bridge/plumvex.h"
#include "app/globals.h"
#include "app/screens/icon_ad_frame.h"

namespace app {

using namespace engine;

Loading_AD::Loading_AD() : Screen("level_screen_bgpck.png") {
  Plumvex::hideBannerAds();
  Plumvex::hideRectangleBanner();
  Plumvex::showInterstitialAds();
  addButtons();
  addProgress();
}

void Loading_AD::addButtons() {
  more_ = &addSprite(*this, "Morepck.png", {683.998962f, 74.817123f});
  more_->setGlobalZ(1);
  more_->run(pulse(1.1f, 1));

  auto& frame = add<IconAdFrame>(Vec2{75, 91.200226f}, 0);
  frame.setGlobalZ(100);
  frame.placeAd({75, 91}, {75, 91});

  channel_ = &add<ChannelButton>(Vec2{527, 85}, 0.5f, 0.4f);
}

void Loading_AD::addProgress() {
  constexpr Vec2 frameAt{384, 220.366409f};
  // Shared by the frame's movement and the delay before the first step, so that the bar does not
  // fill while its frame is still moving.
  constexpr Seconds springTime = 3.5s;
  addSprite(*this, "back_Pro_loadpck.png", frameAt - Vec2{0, 250}).run(elasticOut(moveTo(springTime, frameAt), 0.3));

  bar_ = &add<Bar>("Fill_Pro_loadpck.png", Bar::Fill::Rightward);
  bar_->setPosition({384, 200.366409f});
  after(springTime, [this] { schedule(barStep_, every(0.1s)); });

  std::vector<std::string> frames;
  for (const int frame : {2, 1, 0, 3, 2, 1, 0, 3, 2}) frames.push_back(engine::numbered("Load%dpck.png", frame));
  character_ = &addSprite(*this, "Load3pck.png", {334, 300.400192f});
  character_->run(forever(animate(frames, 0.2s)));

  label_ = &add<Label>("0%", "fonts/Marker Felt.ttf", 40);
  arrange(*label_, {569.746521f, 300.000229f}, {.hidden = true});
  label_->setTint({0, 0, 0});
}

void Loading_AD::stepBar() {
  // The flag keeps this to one request per screen. Counting in twos from 0, the condition first
  // holds at 52.
  if (bar_->percent() > 50 && RateUsManage && !askedForRating_) {
    askedForRating_ = true;
    AdSponsor::RateGame();
  }
  // Fullness is noticed one step late, so the label shows 100 for a tenth of a second before the
  // room opens. From 0 it takes 50 raises to get there, about 5 seconds.
  if (bar_->isFull()) return finish();
  bar_->raise(2);
  label_->setText(std::to_string(static_cast<int>(bar_->percent())));
  label_->show();
}

void Loading_AD::finish() {
  label_->hide();
  character_->hide();
  Plumvex::hideRectangleBanner();
  Plumvex::showBannerAdsTop();
  Plumvex::hideIconAd();
  // If openRoom finds no such room this screen stays, and a step still scheduled would call finish
  // again and again.
  unschedule(barStep_);
  openRoom(level_count);
}

void Loading_AD::onTap(Vec2 point) {
  if (more_->contains(point)) openMoreApps();
  channel_->takeTap(point);
}

}  // namespace app
