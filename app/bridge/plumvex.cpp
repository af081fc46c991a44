/*
 * Turns typed calls into named messages for the host's ads class. Commands go out through tell;
 * questions go through ask, whose text answer is read here as a yes or a number. Nothing is
 * cached, so every question reaches the current host anew.
 */
#include "app/bridge/plumvex.h"

#include <sstream>

#include "app/bridge/host.h"
#include "engine/director.h"

namespace app {
namespace {

void tell(const std::string& method, const Host::Arguments& arguments = {}) {
  host().tell(Host::Class::Ads, method, arguments);
}

std::string ask(const std::string& method) { return host().ask(Host::Class::Ads, method); }

// The match is exact, so an empty answer from a failed call reads as no.
bool saysYes(const std::string& method) { return ask(method) == "YES"; }

}  // namespace

bool Plumvex::isIconADLoaded() { return saysYes("isIconLoaded"); }
bool Plumvex::isInterstitalADLoaded() { return saysYes("isLoadinterstitialAd"); }
bool Plumvex::isOverlayADLoaded() { return saysYes("isAlertLoaded"); }

int Plumvex::getBannerHeight() {
  int height = 0;
  // Reading stops at the first character that cannot belong to the number: "50px" gives 50, an
  // empty answer 0.
  std::istringstream(ask("bannerHeight")) >> height;
  return height;
}

void Plumvex::ShowOverlayAD() { tell("ShowAlertAD"); }
void Plumvex::showMoreApps() { tell("moreApps"); }
void Plumvex::showRewardAds() { tell("RewardVideoAD"); }
void Plumvex::showAppOpenAD() { tell("AppOpenAD"); }
void Plumvex::showBannerAdsTop() { tell("bannerAdTop"); }
void Plumvex::showBannerAdsBottom() { tell("bannerAdBottom"); }
void Plumvex::hideBannerAds() { tell("hideBanner"); }
void Plumvex::showInterstitialAds() { tell("interstitialAd"); }
void Plumvex::hideRectangleBanner() { tell("rectangleBannerHide"); }

void Plumvex::showRectangleBanner(rectangleBannerPostion position) {
  tell("showRectangleBanner", {static_cast<int>(position)});
}

void Plumvex::showIconAd(float x, float y, float width, float height) {
  // The host counts whole pixels from the upper left corner.
  const engine::Size frame = engine::director().frameSize();
  const engine::Size window = engine::director().windowSize();
  const engine::Scale stretch{frame.width / window.width, frame.height / window.height};
  const auto left = static_cast<int>((x - width / 2) * stretch.x);
  // Here y grows upward, so the box's upper edge is y + height / 2 and is measured down from the
  // frame's top. With a stretch of 2 and a frame 2048 high, a box 100 high at y = 91 gives 2048 -
  // 282 = 1766.
  const auto top = static_cast<int>(frame.height - (y + height / 2) * stretch.y);
  tell("showIconAd", {left, top, static_cast<int>(width * stretch.x), static_cast<int>(height * stretch.y)});
}

// Hiding uses the same host method, with a box of no width or height.
void Plumvex::hideIconAd() { showIconAd(0, 0, 0, 0); }

}  // namespace app
