#include "platform/jvm/java_host.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <thread>

#include "app/bridge/ad_sponsor.h"
#include "app/bridge/plumvex.h"
#include "app/globals.h"
#include "tests/engine/stage.h"

namespace app {
namespace {

constexpr auto ads = Host::Class::Ads;
constexpr auto rewards = Host::Class::Activity;

/// All that the machine prints, which is where its JNI checks complain.
std::string complaints;

jint JNICALL overhear(FILE* /*stream*/, const char* format, va_list arguments) {
  std::array<char, 1024> line{};
  const int length = std::vsnprintf(line.data(), line.size(), format, arguments);
  complaints += line.data();
  std::fputs(line.data(), stderr);
  return length;
}

/// Starts the one machine that a process may have, and lets Java load the game.
JavaVM& machine() {
  static JavaVM* const started = [] {
    std::string check = "-Xcheck:jni";
    std::string classes = "-Djava.class.path=" TIDY_HOST_JAR;
    std::string printer = "vfprintf";
    std::array options{JavaVMOption{check.data(), nullptr}, JavaVMOption{classes.data(), nullptr},
                       JavaVMOption{printer.data(), reinterpret_cast<void*>(overhear)}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
    JavaVM* created = nullptr;
    void* environment = nullptr;
    if (JNI_CreateJavaVM(&created, &environment, &arguments) != JNI_OK) throw std::runtime_error("Java did not start");
    platform::JavaHost(*created, "testhost/Recorder", "").tell(ads, "load", {TIDY_GAME_LIBRARY});
    return created;
  }();
  return *started;
}

class InJava : public engine::Stage {
 protected:
  InJava() {
    calls();
    objectsStillHeld();
  }
  ~InJava() override { EXPECT_EQ(std::exchange(complaints, ""), ""); }

  std::string calls() { return backstage.ask(ads, "takeCalls"); }
  std::string objectsStillHeld() { return backstage.ask(ads, "objectsStillHeld"); }
  void answerWith(const std::string& text) { backstage.tell(ads, "answerWith", {text}); }
  void throwFromNextCall() { backstage.tell(ads, "throwFromNextCall", {}); }
  void report(const std::string& event) { backstage.tell(rewards, event, {}); }

  /// The test's own line to Java; the game has the one that its load hook made.
  platform::JavaHost backstage{machine(), "testhost/Recorder", "com/sdk/plumvex/PlumVexRewardedAdmob"};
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

  for (const std::string& text : std::vector<std::string>{"yes", " YES", "YES\n", {"YES\0", 4}, "NO", ""}) {
    answerWith(text);
    EXPECT_FALSE(Plumvex::isIconADLoaded()) << text;
  }
}

TEST_F(InJava, TheBannerHeightIsTheNumberThatTheAnswerBeginsWith) {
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
  AdSponsor::setFirebaseEvent("é🏰");
  EXPECT_EQ(backstage.ask(ads, "takeCodePoints"), "e9 1f3f0");
  AdSponsor::setFirebaseEvent("é🏰");
  EXPECT_EQ(calls(), "firebaseEvent é🏰");
}

TEST_F(InJava, AMissingMethodOrClassDoesNotSpoilTheNextCall) {
  Plumvex::showAppOpenAD();
  Plumvex::showMoreApps();
  EXPECT_EQ(host().ask(ads, "missing"), "");
  Plumvex::showMoreApps();
  platform::JavaHost(machine(), "no/such/Class", "").tell(ads, "moreApps", {});
  Plumvex::showMoreApps();
  EXPECT_EQ(calls(), "moreApps, moreApps, moreApps");
}

TEST_F(InJava, AMethodThatThrowsDoesNotSpoilTheNextCall) {
  answerWith("YES");
  throwFromNextCall();
  Plumvex::showInterstitialAds();
  EXPECT_TRUE(Plumvex::isIconADLoaded());
  throwFromNextCall();
  EXPECT_FALSE(Plumvex::isIconADLoaded());
  Plumvex::showMoreApps();
  EXPECT_EQ(calls(), "interstitialAd, isIconLoaded, isIconLoaded, moreApps");
}

TEST_F(InJava, AThreadThatJavaDoesNotKnowCanCallToo) {
  std::thread(Plumvex::showMoreApps).join();
  EXPECT_EQ(calls(), "moreApps");
}

TEST_F(InJava, NoLocalReferenceIsKept) {
  answerWith("50");
  Plumvex::getBannerHeight();
  AdSponsor::setFirebaseEvent("tidy");
  throwFromNextCall();
  Plumvex::showMoreApps();
  EXPECT_EQ(objectsStillHeld(), "0 of 3");
}

TEST_F(InJava, OnlyALoadedRewardSetsTheFlag) {
  LockManage = false;
  report("failed");
  report("earned");
  EXPECT_FALSE(LockManage);
  report("loaded");
  EXPECT_TRUE(LockManage);
}

TEST_F(InJava, RewardEventsReachTheListenerOnTheHostsThreadUntilItIsRemoved) {
  struct Listener : PlumVexRewardListener {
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
  for (const char* event : {"failed", "loaded", "earned"}) report(event);
  Plumvex::removePlumVexRewardListener();
  report("earned");
  EXPECT_THAT(listener.heard, testing::ElementsAre("failed", "loaded", "earned"));
}

}  // namespace
}  // namespace app
