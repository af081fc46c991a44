/*
 * Sends the game's ad commands to Java as the game does and checks what arrived there. Commands
 * and questions go out through the game's own host, while the fixture uses a second one to talk to
 * a Java recorder: it sets the next answer or exception, sends events back and collects the
 * recorded calls. Collecting empties the record, so a test can check its calls step by step.
 */
#include "platform/jvm/java_host.h"

#include <gmock/gmock.h>

#include <thread>

#include "app/bridge/ad_sponsor.h"
#include "app/bridge/plumvex.h"
#include "app/globals.h"
#include "tests/engine/stage.h"
#include "tests/jvm/machine.h"

namespace app {
namespace {

constexpr auto ads = Host::Class::Ads;

class InJava : public engine::Stage {
 protected:
  // The machine outlives a test, so whatever an earlier one in the same process left on record is
  // taken and dropped here.
  InJava() {
    calls();
    objectsStillHeld();
  }
  // Taking the complaints also empties them, so a JNI check that fails is laid to the test that
  // caused it.
  ~InJava() override { EXPECT_EQ(testjava::takeComplaints(), ""); }

  std::string calls() { return backstage.ask(ads, "takeCalls"); }
  std::string objectsStillHeld() { return backstage.ask(ads, "objectsStillHeld"); }
  void answerWith(const std::string& text) { backstage.tell(ads, "answerWith", {text}); }
  void throwFromNextCall() { backstage.tell(ads, "throwFromNextCall", {}); }
  void report(const std::string& event) { backstage.tell(ads, "report", {event}); }

  /// The test's own line to Java; the game has the one that its load hook made.
  platform::JavaHost backstage{testjava::java(), "testhost/Recorder", ""};
};

TEST_F(InJava, EachCommandReachesItsMethod) {
  const std::vector<std::pair<std::function<void()>, std::string>> commands{
      {Plumvex::ShowOverlayAD, "ShowAlertAD"},
      {Plumvex::showMoreApps, "moreApps"},
      {Plumvex::showRewardAds, "RewardVideoAD"},
      {Plumvex::showBannerAdsTop, "bannerAdTop"},
      {Plumvex::showBannerAdsBottom, "bannerAdBottom"},
      {Plumvex::hideBannerAds, "hideBanner"},
      {Plumvex::showInterstitialAds, "interstitialAd"},
      {[] { Plumvex::showRectangleBanner(rectangleBannerPostion::AbovePopup); }, "showRectangleBanner 1"},
      {Plumvex::hideRectangleBanner, "rectangleBannerHide"},
      {AdSponsor::RateGame, "Review_Popup"},
      {AdSponsor::showVideoSponsorAds, "showVideoSponsorAdsMethod"},
      {AdSponsor::showSponsorAds, "showSponsorAdsMethod"},
      {AdSponsor::AppOpenMethod, "AppOpenMethod"},
      {[] { AdSponsor::setFirebaseEvent("tidy"); }, "firebaseEvent tidy"},
  };
  for (const auto& [command, call] : commands) {
    command();
    EXPECT_EQ(calls(), call);
  }
}

TEST_F(InJava, TheIconAdIsPlacedInPixelsFromTheUpperLeft) {
  director.setDesignResolution({768, 1024});
  director.setFrameSize({1080, 1920});
  // The point is the ad's centre, with y counted upwards, and each axis has its own scale: 1080 /
  // 768 = 1.40625 and 1920 / 1024 = 1.875. The left edge is (693 - 50) * 1.40625 = 904.2, the top
  // (1024 - 151) * 1.875 = 1636.9 and the size 140.6 by 187.5, all cut to whole pixels. Hiding
  // sends an empty ad at the origin, whose top is 1024 * 1.875 = 1920.
  Plumvex::showIconAd(693, 101, 100, 100);
  Plumvex::hideIconAd();
  EXPECT_EQ(calls(), "showIconAd 904 1636 140 187, showIconAd 0 1920 0 0");
}

TEST_F(InJava, OnlyAnExactYesMeansLoaded) {
  answerWith("YES");
  EXPECT_TRUE(Plumvex::isIconADLoaded());
  EXPECT_TRUE(Plumvex::isInterstitalADLoaded());
  EXPECT_TRUE(Plumvex::isOverlayADLoaded());
  EXPECT_EQ(calls(), "isIconLoaded, isLoadinterstitialAd, isAlertLoaded");

  // The text of four characters ends in a NUL, so a comparison that stopped there, as one of C
  // strings does, would take it for a yes.
  for (const std::string& text : std::vector<std::string>{"yes", " YES", "YES\n", {"YES\0", 4}, "NO", ""}) {
    answerWith(text);
    EXPECT_FALSE(Plumvex::isIconADLoaded()) << text;
  }
}

TEST_F(InJava, TheBannerHeightIsTheNumberThatTheAnswerBeginsWith) {
  // A leading blank and a sign are read as part of the number and what follows it is ignored; text
  // that begins with no number gives 0.
  for (const auto& [text, height] : {std::pair{"50", 50}, {"50px", 50}, {" +7", 7}, {"-3", -3}, {"px50", 0}, {"", 0}}) {
    answerWith(text);
    EXPECT_EQ(Plumvex::getBannerHeight(), height) << text;
  }
}

TEST_F(InJava, ANullAnswerIsNoAnswer) {
  backstage.tell(ads, "answerWithNull", {});
  EXPECT_FALSE(Plumvex::isIconADLoaded());
  EXPECT_EQ(Plumvex::getBannerHeight(), 0);
  EXPECT_EQ(calls(), "isIconLoaded, bannerHeight");
}

TEST_F(InJava, TextCrossesAsRealUtf8) {
  // The castle lies beyond U+FFFF, where JNI's modified UTF-8 differs from the real one: it wants
  // two surrogates of three bytes each instead of four bytes. The first sending checks the code
  // points that Java received, the second that the text also comes back whole.
  AdSponsor::setFirebaseEvent("é🏰");
  EXPECT_EQ(backstage.ask(ads, "takeCodePoints"), "e9 1f3f0");
  AdSponsor::setFirebaseEvent("é🏰");
  EXPECT_EQ(calls(), "firebaseEvent é🏰");
}

TEST_F(InJava, AMissingMethodOrClassDoesNotSpoilTheNextCall) {
  // The recorder keeps no call of this one. A failed lookup leaves a Java exception pending, under
  // which most JNI calls are not allowed, so an ordinary command follows each kind of failure: a
  // command, a question and a class.
  Plumvex::showAppOpenAD();
  Plumvex::showMoreApps();
  EXPECT_EQ(host().ask(ads, "missing"), "");
  Plumvex::showMoreApps();
  platform::JavaHost(testjava::java(), "no/such/Class", "").tell(ads, "moreApps", {});
  Plumvex::showMoreApps();
  EXPECT_EQ(calls(), "moreApps, moreApps, moreApps");
}

TEST_F(InJava, AMethodThatThrowsDoesNotSpoilTheNextCall) {
  answerWith("YES");
  throwFromNextCall();
  Plumvex::showInterstitialAds();
  EXPECT_TRUE(Plumvex::isIconADLoaded());
  throwFromNextCall();
  // The answer is still set to YES, so the false comes from the exception alone. The call is on
  // record all the same, as it reached Java before it threw.
  EXPECT_FALSE(Plumvex::isIconADLoaded());
  Plumvex::showMoreApps();
  EXPECT_EQ(calls(), "interstitialAd, isIconLoaded, isIconLoaded, moreApps");
}

/// Whether a thread that native code attaches to Java finds the class by its name.
bool isFoundFromANewThread(const char* path) {
  bool found = false;
  std::thread([path, &found] {
    JNIEnv* java = nullptr;
    testjava::machine().AttachCurrentThread(reinterpret_cast<void**>(&java), nullptr);
    jclass owner = java->FindClass(path);
    found = java->ExceptionCheck() == JNI_FALSE && owner != nullptr;
    // A failed FindClass leaves an exception pending, which must not stay with the thread as it
    // detaches.
    java->ExceptionClear();
    testjava::machine().DetachCurrentThread();
  }).join();
  return found;
}

// Such a thread sees only the system's classes, as on a device, so the game must have found the host's before.
TEST_F(InJava, AThreadThatJavaDoesNotKnowCanCallToo) {
  // Were either class found from such a thread, the calls below would pass even if the host looked
  // its classes up anew each time.
  ASSERT_FALSE(isFoundFromANewThread(TIDY_AD_CLASS));
  ASSERT_FALSE(isFoundFromANewThread(TIDY_ACTIVITY_CLASS_PATH));
  std::thread([] {
    Plumvex::showMoreApps();
    AdSponsor::RateGame();
  }).join();
  EXPECT_EQ(calls(), "moreApps, Review_Popup");
}

TEST_F(InJava, NoLocalReferenceIsKept) {
  answerWith("50");
  Plumvex::getBannerHeight();
  AdSponsor::setFirebaseEvent("tidy");
  // With this, Java has dealt in three objects: the answer's text, the event's text and an
  // exception.
  throwFromNextCall();
  Plumvex::showMoreApps();
  EXPECT_EQ(objectsStillHeld(), "0 of 3");
}

TEST_F(InJava, OnlyALoadedRewardSetsTheFlag) {
  // The flag is a global that another test may have left set.
  LockManage = false;
  report("failed");
  report("earned");
  EXPECT_FALSE(LockManage);
  report("loaded");
  EXPECT_TRUE(LockManage);
}

TEST_F(InJava, RewardEventsReachTheListenerOnTheHostsThreadUntilItIsRemoved) {
  struct Listener : PlumVexRewardListener {
    // Tells apart a flag set before the listener is called from one set after it, since a listener
    // may read the flag at once.
    void onRewardADLoaded() override { hear(LockManage ? "loaded" : "loaded before the flag"); }
    void onRewardAdFailedToLoad() override { hear("failed"); }
    void onUserEarnedReward() override { hear("earned"); }
    void hear(const std::string& event) {
      EXPECT_NE(std::this_thread::get_id(), gameThread);
      heard.push_back(event);
    }

    std::thread::id gameThread = std::this_thread::get_id();
    std::vector<std::string> heard;
  } listener;

  LockManage = false;
  Plumvex::setPlumVexRewardListener(&listener);
  // What was heard is read below without a lock, so the test relies on a report returning only
  // after the listener has been called on the other thread.
  for (const char* event : {"failed", "loaded", "earned"}) report(event);
  // The listener is a local of this test, so it has to be removed before the test ends; the event
  // after it shows that nothing more arrives.
  Plumvex::removePlumVexRewardListener();
  report("earned");
  EXPECT_THAT(listener.heard, testing::ElementsAre("failed", "loaded", "earned"));
}

}  // namespace
}  // namespace app
