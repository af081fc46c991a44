#pragma once

#include <atomic>

namespace app {

/// Where the rectangle banner goes. What each number means is up to the host.
enum class rectangleBannerPostion { AbovePopup = 1 };

/// Hears of rewarded videos, on whichever thread the host reports them from.
class PlumVexRewardListener {
 public:
  virtual ~PlumVexRewardListener() = default;

  virtual void onRewardADLoaded() = 0;
  virtual void onRewardAdFailedToLoad() = 0;
  virtual void onUserEarnedReward() = 0;
};

inline std::atomic<PlumVexRewardListener*> plumVexRewardListener = nullptr;

/// The bridge to the host's advertising.
class Plumvex {
 public:
  Plumvex() = delete;

  static bool isIconADLoaded();
  static bool isInterstitalADLoaded();
  static bool isOverlayADLoaded();
  /// In pixels; 0 if the host's answer does not begin with a number.
  static int getBannerHeight();

  static void ShowOverlayAD();
  static void showMoreApps();
  static void showRewardAds();
  static void showAppOpenAD();
  static void showBannerAdsTop();
  static void showBannerAdsBottom();
  static void hideBannerAds();
  static void showInterstitialAds();
  static void showRectangleBanner(rectangleBannerPostion position);
  static void hideRectangleBanner();
  /// Takes a box in design units, centred on (x, y).
  static void showIconAd(float x, float y, float width, float height);
  static void hideIconAd();

  /// The listener stays the caller's own.
  static void setPlumVexRewardListener(PlumVexRewardListener* listener) { plumVexRewardListener = listener; }
  static void removePlumVexRewardListener() { plumVexRewardListener = nullptr; }
};

}  // namespace app
