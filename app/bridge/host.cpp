#include "app/bridge/host.h"

namespace app {
namespace {

DesktopHost desktop;
Host* current = &desktop;

}  // namespace

std::string DesktopHost::ask(Class /*owner*/, const std::string& method) {
  // No interstitial will ever come, so the splash screen has nothing to wait for.
  if (method == "isLoadinterstitialAd") return "YES";
  return method == "bannerHeight" ? "0" : "NO";
}

Host& host() { return *current; }

void setHost(Host* host) { current = host != nullptr ? host : &desktop; }

}  // namespace app
