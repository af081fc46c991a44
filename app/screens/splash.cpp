/*
 * Counts a bar up to full while asking the host once a second whether an interstitial has loaded.
 * checkForAd speeds up the count when the answer is yes; stepBar advances it and ends in finish,
 * which notes the launch and opens the title screen. The bar fills without an ad too, so a missing
 * one only makes the wait longer.
 */
#include "app/screens/splash.h"

#include "app/bridge/plumvex.h"
#include "app/globals.h"
#include "app/screens/title.h"
#include "engine/director.h"

namespace app {

using namespace engine;

namespace {

constexpr Vec2 barAt{384, 346};
constexpr auto launchedBefore = "FirstTimeRateUs";

// The stored flag outlasts the process, while RateUsManage does not. The first launch finds no
// flag, writes it and leaves RateUsManage false; later launches find it and set RateUsManage.
void rememberLaunch() {
  if (store().getBool(launchedBefore, false)) {
    RateUsManage = true;
  } else {
    store().setBool(launchedBefore, true);
  }
}

}  // namespace

Loding_Screen_Vantoro::Loding_Screen_Vantoro() : Screen("Loding_Screen_Portrait_Bg.png") {
  // The bar is started by the end of this chain, after 1.5 + 0.5 + 0.5 = 2.5 seconds.
  addSprite(*this, "Loding_Screen_Title.png", {381.070435f, 573.000366f})
      .run(wait(1.5s), scaleTo(0.5s, {0, 1}), scaleTo(0.5s, 1), call([this] { startBar(); }));
  addSprite(*this, "Loding_Screen_Progress_2.png", {-384, barAt.y}).run(backInOut(moveTo(0.5s, barAt)));
  bar_ = &add<Bar>("Loding_Screen_Progress_1.png", Bar::Fill::Rightward);
  bar_->setPosition(barAt);
  label_ = &add<Label>("0", "arial.ttf", 40);
  arrange(*label_, {397.394379f, 265}, {.scale = 0});
  play_ = &addSprite(*this, "play.png", {367, -200});
  more_ = &addSprite(*this, "loading_more_games_button.png", {1000, 118}, {.scale = 1.2f});
  listenToKeys();
}

void Loding_Screen_Vantoro::onTap(Vec2 point) {
  if (play_->contains(point)) {
    Plumvex::ShowOverlayAD();
    playClick();
    director().replaceScene(Main_Screen::createScene());
  }
  if (more_->contains(point)) openMoreApps();
}

void Loding_Screen_Vantoro::onKeyReleased() { director().end(); }

void Loding_Screen_Vantoro::startBar() {
  schedule(adCheck_, every(1s));
  // At this pace 100 steps take 60 seconds; at the faster one they take 5.
  schedule(barStep_, every(0.6s));
}

void Loding_Screen_Vantoro::checkForAd() {
  if (!Plumvex::isInterstitalADLoaded()) return;
  unschedule(adCheck_);
  // The count lives in count_, so the bar goes on from where it was.
  schedule(barStep_, every(0.05s));
}

void Loding_Screen_Vantoro::stepBar() {
  ++count_;
  label_->setText(std::to_string(count_));
  label_->setScale(1);
  bar_->setPercent(static_cast<float>(count_));
  if (bar_->isFull()) finish();
}

void Loding_Screen_Vantoro::finish() {
  unschedule(adCheck_);
  unschedule(barStep_);
  label_->hide();
  rememberLaunch();
  director().replaceScene(Main_Screen::createScene());
}

}  // namespace app
