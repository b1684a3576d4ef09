/*
 * Drives the advert facade against the local ad service: the tests set the service's ready flags,
 * call the facade, and look at the card, the log and the stored counter. A video's callback runs
 * only when the card closes after its full length, so tests that need it let that time pass first.
 * Log lines outlast the call that wrote them, so the log is cleared before a test that searches
 * it.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "tests/work/WorkWorld.h"

namespace {
struct AdsManagerTest : ::testing::Test {
  WorkWorld w;
  // Lets the card run its closing delay, then presses close.
  void WatchToTheEnd() {
    // The extra 0.1 seconds keeps rounding in the summed frame times from leaving the card just
    // short of its length, when closing is still refused.
    w.Seconds(LocalAdService::kVideoSeconds + 0.1f);
    w.adService()->CloseAd();
  }
};
}  // namespace

TEST_F(AdsManagerTest, WorkStatusIsLoggedEvenWithoutDebugMode) {
  Log::Clear();
  EXPECT_TRUE(w.ads->GetVideoStatus());
  EXPECT_TRUE(Log::Contains("廣告狀態:True"));
  w.adService()->RewardedReady = false;
  EXPECT_FALSE(w.ads->GetVideoStatus());
  EXPECT_TRUE(Log::Contains("廣告狀態:False"));
  EXPECT_EQ(AdsManager::instance(), w.ads);
  EXPECT_EQ(w.ads->gameId, std::string(BuildSettings::kAdsAppKey));
}

TEST_F(AdsManagerTest, WorkOnlyTheLastVideoCallbackRunsAndOnlyAtTheEnd) {
  int first = 0, second = 0;
  w.ads->ShowVideo([&] { ++first; });
  // Asking again while the card is up replaces the stored callback, so the first one is dropped
  // and never called, even after the video ends.
  w.ads->ShowVideo([&] { ++second; });
  EXPECT_TRUE(w.adService()->showing());
  w.adService()->CloseAd();  // too early: the card stays
  EXPECT_TRUE(w.adService()->showing());
  EXPECT_EQ(second, 0);
  WatchToTheEnd();
  EXPECT_FALSE(w.adService()->showing());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  w.adService()->RewardedReady = false;
  w.ads->ShowVideo([&] { ++second; });
  EXPECT_FALSE(w.adService()->showing()) << "a failed show only logs";
  EXPECT_EQ(second, 1);
}

// Calls one to six store 1 to 6; the seventh stores 0 and is the one that tries to show an advert.
// Starting again from 0, the second loop needs all seven calls to reach it.
TEST_F(AdsManagerTest, WorkInterstitialCounterResetsOnTheSeventhCall) {
  w.adService()->InterstitialReady = false;
  for (int i = 1; i <= 6; ++i) {
    w.ads->ShowPlayNumAds();
    EXPECT_EQ(w.prefs.GetInt("UseNum"), i);
  }
  w.ads->ShowPlayNumAds();
  EXPECT_EQ(w.prefs.GetInt("UseNum"), 0) << "reset even though no interstitial was ready";
  EXPECT_FALSE(w.adService()->showing());
  w.adService()->InterstitialReady = true;
  for (int i = 0; i < 7; ++i) w.ads->ShowPlayNumAds();
  EXPECT_TRUE(w.adService()->showing());
}

TEST_F(AdsManagerTest, WorkDebugModeDecidesTheNotificationLines) {
  Log::Clear();
  int ended = 0;
  w.ads->ShowVideo([&] { ++ended; });
  WatchToTheEnd();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(Log::Contains("I got RewardedVideoAdEndedEvent"));
  // The callback runs with or without this flag; only the event lines in the log depend on it.
  w.ads->testMode = true;
  w.ads->ShowVideo([&] { ++ended; });
  WatchToTheEnd();
  EXPECT_EQ(ended, 2);
  EXPECT_TRUE(Log::Contains("I got RewardedVideoAdEndedEvent: 8963"));
  EXPECT_TRUE(Log::Contains("I got RewardedVideoAdOpenedEvent: 8963"));
  w.ads->RequestBanner();
  w.Frame();
  EXPECT_TRUE(Log::Contains("I got BannerLoadSuccessEvent "));
  w.ads->ShowBanner();
  EXPECT_NE(w.rt->FindObject("AdBanner"), nullptr);
  w.ads->HideBanner();
  EXPECT_EQ(w.rt->FindObject("AdBanner"), nullptr);
}

TEST_F(AdsManagerTest, WorkMissingFacadeIsReported) {
  w.ads->gameObject()->Destroy();
  w.Frame();
  // Cleared after the frame that completes the destruction, so the message can only come from the
  // lookup below.
  Log::Clear();
  EXPECT_EQ(AdsManager::instance(), nullptr);
  EXPECT_TRUE(Log::Contains("Could not locate a AdsManager object."));
}
