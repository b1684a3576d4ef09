#pragma once
// What the game asks of an ad service: start with an app key, say what is ready, show rewarded
// videos and interstitials for a placement, load, show and hide a banner, and tell what happened
// through its notifications.
#include <string>

#include "platform/Event.h"

struct AdServiceEvents {
  Event<> SdkInitSuccess;
  Event<std::string> SdkInitFailed;  // error text
  Event<bool> RewardedVideoAvailabilityChanged;
  Event<std::string> RewardedVideoAdShowed;      // placement
  Event<std::string> RewardedVideoAdShowFailed;  // error text
  Event<std::string> RewardedVideoAdStarted;
  Event<std::string> RewardedVideoAdEnded;
  Event<std::string> RewardedVideoAdRewarded;
  Event<std::string> RewardedVideoAdClicked;
  Event<std::string> RewardedVideoAdClosed;
  Event<bool> InterstitialAdAvailabilityChanged;
  Event<std::string> InterstitialAdShowed;
  Event<std::string> InterstitialAdShowFailed;
  Event<std::string> InterstitialAdClicked;
  Event<std::string> InterstitialAdClosed;
  Event<> BannerLoadSuccess;
  Event<std::string> BannerLoadFailed;
  Event<> BannerClicked;
};

class IAdService {
 public:
  enum class BannerSize { Standard };
  enum class BannerPosition { Bottom, Top };
  virtual ~IAdService() = default;
  virtual void Init(const std::string& appKey) = 0;
  virtual bool IsInitialized() const = 0;
  virtual AdServiceEvents& events() = 0;
  virtual void SetDebug(bool on) = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;
  virtual void LoadBanner(const std::string& placement, BannerSize size, BannerPosition position) = 0;
  virtual void DisplayBanner(const std::string& placement) = 0;
  virtual void HideBanner(const std::string& placement) = 0;
};
