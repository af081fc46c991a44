/*
 * Passes each call on by name to the activity class of whichever host is current at that moment;
 * no answer comes back, so callers cannot tell whether anything opened.
 */
#include "app/bridge/ad_sponsor.h"

#include "app/bridge/host.h"

namespace app {

constexpr auto activity = Host::Class::Activity;

void AdSponsor::RateGame() { host().tell(activity, "Review_Popup", {}); }
void AdSponsor::showVideoSponsorAds() { host().tell(activity, "showVideoSponsorAdsMethod", {}); }
void AdSponsor::showSponsorAds() { host().tell(activity, "showSponsorAdsMethod", {}); }
void AdSponsor::AppOpenMethod() { host().tell(activity, "AppOpenMethod", {}); }
void AdSponsor::setFirebaseEvent(const std::string& name) { host().tell(activity, "firebaseEvent", {name}); }

}  // namespace app
