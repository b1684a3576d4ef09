/*
 * Plays the part of an ad service inside the game, driven by the frame loop. Init and LoadBanner
 * only note a request, and the next Update answers it through the events. Showing an ad opens a
 * shared card at once; Update then counts the time and unlocks the close button, and CloseAd hides
 * the card and sends the closing notifications. The card and the banner are built on first need
 * and kept hidden for reuse.
 */
#include "ads/LocalAdService.h"

#include <cmath>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "ui/ButtonDisplay.h"
#include "ui/UIFactory.h"

namespace {
const Color kInk{0.32f, 0.2f, 0.12f, 1};
}

void LocalAdService::Trace(const std::string& line) const {
  if (debug_) Log::Info("[本機廣告服務] " + line);
}

void LocalAdService::Init(const std::string& appKey) {
  appKey_ = appKey;
  initPending_ = true;  // the answer comes on the next frame, after the caller has subscribed
  Trace("初始化，金鑰長度 " + std::to_string(appKey.size()));
}

// A refusal is reported through the failure event, whose text is an error message and not the bare
// placement. On success the card is already up when the listeners run.
void LocalAdService::ShowRewardedVideo(const std::string& placement) {
  if (!IsRewardedVideoAvailable()) {
    events_.RewardedVideoAdShowFailed.Invoke("沒有可播放的影片（版位 " + placement + "）");
    return;
  }
  Open(Kind::Video, placement);
  events_.RewardedVideoAdShowed.Invoke(placement);
  events_.RewardedVideoAdStarted.Invoke(placement);
}

void LocalAdService::ShowInterstitial(const std::string& placement) {
  if (!IsInterstitialReady()) {
    events_.InterstitialAdShowFailed.Invoke("沒有可播放的插頁廣告（版位 " + placement + "）");
    return;
  }
  Open(Kind::Interstitial, placement);
  events_.InterstitialAdShowed.Invoke(placement);
}

void LocalAdService::Open(Kind kind, const std::string& placement) {
  // Must come first: close_ and countdown_ are null until BuildCard has run. Update touches them
  // only while showing_ is set, which happens further down.
  if (!card_) BuildCard();
  kind_ = kind;
  placement_ = placement;
  shown_ = 0;
  showing_ = true;
  close_->SetInteractable(false);
  card_->SetActive(true);
  Trace("開始播放，版位 " + placement);
}

// Does nothing unless a card is up and its time has run, so a call from a script obeys the same
// wait as the button. A video at 4.9 seconds stays open; at 5 it closes.
void LocalAdService::CloseAd() {
  if (!showing_) return;
  const float needed = kind_ == Kind::Video ? kVideoSeconds : kInterstitialSeconds;
  if (shown_ < needed) return;
  // The ad counts as over before any listener hears of it, so a listener that calls CloseAd again
  // returns at the first check.
  showing_ = false;
  card_->SetActive(false);
  // The copy gives all the notifications below the same placement, even if a listener calls back
  // into the service and changes placement_.
  const std::string placement = placement_;
  if (kind_ == Kind::Video) {
    events_.RewardedVideoAdEnded.Invoke(placement);
    events_.RewardedVideoAdRewarded.Invoke(placement);
    events_.RewardedVideoAdClosed.Invoke(placement);
  } else {
    events_.InterstitialAdClosed.Invoke(placement);
  }
  kind_ = Kind::None;
}

void LocalAdService::Update() {
  if (initPending_) {
    initPending_ = false;
    // Set before the events go out, because listeners ask for it: AdsManager logs IsInitialized()
    // from its success handler.
    initialized_ = !appKey_.empty();
    if (initialized_) {
      events_.SdkInitSuccess.Invoke();
      events_.RewardedVideoAvailabilityChanged.Invoke(RewardedReady);
      events_.InterstitialAdAvailabilityChanged.Invoke(InterstitialReady);
    } else {
      events_.SdkInitFailed.Invoke("沒有設定應用程式金鑰");
    }
  }
  // Handled after the start-up answer, so a banner requested in the same frame as Init already
  // finds the service started.
  if (bannerPending_) {
    bannerPending_ = false;
    if (initialized_) {
      BuildBanner();
      events_.BannerLoadSuccess.Invoke();
    } else {
      events_.BannerLoadFailed.Invoke("廣告服務尚未啟動");
    }
  }
  if (!showing_) return;
  shown_ += Runtime::Current()->time.deltaTime;
  const float needed = kind_ == Kind::Video ? kVideoSeconds : kInterstitialSeconds;
  // Rounds up so that the countdown reaches 0 only when the full time has run. For a video at 0.5
  // seconds, 4.5 left reads as 5; at 4.2 seconds, 0.8 left reads as 1; at 5 the button unlocks,
  // the same limit CloseAd checks.
  const int left = static_cast<int>(std::ceil(needed - shown_));
  countdown_->text = left > 0 ? std::to_string(left) + " 秒後可以關閉" : "可以關閉了";
  close_->SetInteractable(left <= 0);
}

void LocalAdService::BuildCard() {
  GameObject* canvas = UIFactory::Canvas("AdOverlay", 1000, gameObject());
  UIFactory::Cover(canvas, "AdDim", {0, 0, 0, 0.72f});
  UIFactory::Picture(canvas, "AdPanel", "Image/UI/Dialog_Panel", {0, -40}, {600, 640});
  UIFactory::Label(canvas, "AdTitle", "贊助廣告", {0, -300}, {520, 60}, 40, kInk, TextAnchor::MiddleCenter)->bold =
      true;
  auto* logo = UIFactory::Picture(canvas, "AdLogo", "Image/UI/Logo", {0, -110}, {260, 260});
  logo->preserveAspect = true;
  UIFactory::Label(canvas, "AdBody", "感謝觀看贊助影片！\n您的支持讓小店繼續營業。", {0, 90}, {520, 110}, 30, kInk,
                   TextAnchor::MiddleCenter);
  countdown_ = UIFactory::Label(canvas, "AdCountdown", "", {0, 170}, {520, 44}, 26, {0.5f, 0.36f, 0.26f, 1},
                                TextAnchor::MiddleCenter);
  close_ = UIFactory::MakeButton(canvas, "AdClose_Button", "Image/UI/Button_Small", "關閉", {0, 240}, {220, 84}, 32);
  close_->onClick.AddPersistentListener([this] { CloseAd(); });
  close_->gameObject()->AddComponent<ButtonDisplay>();  // unusable until the video has run
  card_ = canvas;
  card_->SetActive(false);
}

// Size and position are ignored, since the one strip there is has a fixed place at the bottom.
void LocalAdService::LoadBanner(const std::string& placement, BannerSize, BannerPosition) {
  placement_ = placement;
  bannerPending_ = true;
}

void LocalAdService::BuildBanner() {
  // Later loads reuse the strip and still report success; one that is on display stays so.
  if (banner_) return;
  GameObject* canvas = UIFactory::Canvas("AdBanner", 900, gameObject());
  Image* strip = UIFactory::Picture(canvas, "BannerStrip", "", {0, 600}, {720, 80}, {0.98f, 0.92f, 0.78f, 0.96f});
  UIFactory::Anchored(strip->gameObject(), UIFactory::Anchor::BottomBand);
  Text* text = UIFactory::Label(canvas, "BannerText", "贊助商：霧港小工作室　感謝支持", {0, 600}, {680, 60}, 26, kInk,
                                TextAnchor::MiddleCenter);
  UIFactory::Anchored(text->gameObject(), UIFactory::Anchor::Bottom);
  banner_ = canvas;
  // Loading does not show the banner; that waits for DisplayBanner.
  banner_->SetActive(false);
}

void LocalAdService::DisplayBanner(const std::string&) {
  if (banner_) banner_->SetActive(true);
}

void LocalAdService::HideBanner(const std::string&) {
  if (banner_) banner_->SetActive(false);
}
