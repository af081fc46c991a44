#pragma once

#include <string>

#include "engine/layer.h"

namespace app {

/// The bridge to the host's activity: the store rating and the sponsor's pages.
class AdSponsor : public engine::Layer {
 public:
  static void RateGame();
  static void showVideoSponsorAds();
  static void showSponsorAds();
  static void AppOpenMethod();
  static void setFirebaseEvent(const std::string& name);
};

}  // namespace app
