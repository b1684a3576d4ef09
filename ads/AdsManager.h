#pragma once
// The game's one contact with the ad service: starts it, listens to it, says whether a rewarded
// video is ready (the special guest only comes while one is), shows videos with a callback, an
// interstitial every seventh call, and the banner.
#include <functional>
#include <string>

#include "platform/BuildSettings.h"
#include "platform/Component.h"
#include "platform/Event.h"

class IAdService;

class AdsManager : public Component {
 public:
  COMPONENT(AdsManager)
  static AdsManager* s_Instance;
  // The live facade, found again once the kept one is gone; null (logged) when there is none.
  static AdsManager* instance();

  std::string gameId = BuildSettings::kAdsAppKey;  // a build setting
  std::string bannertId = "8962";
  std::string InterstitialId = "8964";
  std::string VideoId = "8963";
  Event<> Vedio_Event;
  bool testMode = false;
  int UseNum = 0;
  int TargetNum = 7;

  ~AdsManager() override;
  void Awake() override;
  void OnDestroy() override;
  void AdsID_Init();
  bool GetVideoStatus();
  void ShowVideo(std::function<void()> action);
  void VideoTest();
  void VideoStatusTest();
  void RequestInterstitial();
  void InterstitialStatusTest();
  void ShowPlayNumAds();
  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  IAdService* service() const { return Service; }

  // Notification handlers.
  void SdkInitSuccessEvent();
  void SdkInitFailedEvent(const std::string& error);
  void RewardedVideoAvailabilityChangedEvent(bool available);
  void RewardedVideoAdShowedEvent(const std::string& placement);
  void RewardedVideoAdShowFailedEvent(const std::string& error);
  void RewardedVideoAdStartedEvent(const std::string& placement);
  void RewardedVideoAdEndedEvent(const std::string& placement);
  void RewardedVideoAdRewardedEvent(const std::string& placement);
  void RewardedVideoAdClickedEvent(const std::string& placement);
  void RewardedVideoAdClosedEvent(const std::string& placement);
  void InterstitialAdAvailabilityChangedEvent(bool available);
  void InterstitialAdShowedEvent(const std::string& placement);
  void InterstitialAdShowFailedEvent(const std::string& error);
  void InterstitialAdClickedEvent(const std::string& placement);
  void InterstitialAdClosedEvent(const std::string& placement);
  void BannerLoadSuccessEvent();
  void BannerLoadFailedEvent(const std::string& error);
  void BannerClickedEvent();

 private:
  void Debug(const std::string& line) const;
  IAdService* Service = nullptr;
};
