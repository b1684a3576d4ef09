#pragma once
// Our own ad service, running inside the game: it starts with the app key, reports a rewarded
// video ready as its setting says, and "shows" videos and interstitials as a full-screen sponsor
// card that can be closed after a few seconds, then sends the notifications a real service would.
// A banner is a strip along the bottom of the screen.
#include <string>

#include "ads/AdService.h"
#include "platform/Component.h"

class GameObject;
class Button;
class Text;

class LocalAdService : public Component, public IAdService {
 public:
  COMPONENT(LocalAdService)
  static constexpr float kVideoSeconds = 5.f;  // a video may be closed after this
  static constexpr float kInterstitialSeconds = 3.f;

  bool RewardedReady = true;      // setting: whether a rewarded video is ready
  bool InterstitialReady = true;  // setting: whether an interstitial is ready

  void Init(const std::string& appKey) override;
  bool IsInitialized() const override { return initialized_; }
  AdServiceEvents& events() override { return events_; }
  void SetDebug(bool on) override { debug_ = on; }
  bool IsRewardedVideoAvailable() const override { return initialized_ && RewardedReady; }
  void ShowRewardedVideo(const std::string& placement) override;
  bool IsInterstitialReady() const override { return initialized_ && InterstitialReady; }
  void ShowInterstitial(const std::string& placement) override;
  void LoadBanner(const std::string& placement, BannerSize size, BannerPosition position) override;
  void DisplayBanner(const std::string& placement) override;
  void HideBanner(const std::string& placement) override;

  void Update() override;
  // Closes the card showing now (the close button; tests and scripts press it too).
  void CloseAd();
  bool showing() const { return showing_; }
  float secondsShown() const { return shown_; }

 private:
  enum class Kind { None, Video, Interstitial };
  void Open(Kind kind, const std::string& placement);
  void BuildCard();
  void BuildBanner();
  void Trace(const std::string& line) const;
  AdServiceEvents events_;
  bool initialized_ = false;
  bool initPending_ = false;
  bool debug_ = false;
  std::string appKey_;
  bool showing_ = false;
  Kind kind_ = Kind::None;
  std::string placement_;
  float shown_ = 0;
  bool bannerPending_ = false;
  GameObject* card_ = nullptr;
  Text* countdown_ = nullptr;
  Button* close_ = nullptr;
  GameObject* banner_ = nullptr;
};
