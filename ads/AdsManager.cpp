/*
 * Passes the game's ad requests to one ad service and handles what that service reports back.
 * Awake restores the saved play count, then AdsID_Init creates the service if there is none,
 * starts it and subscribes the handlers. Requests carry this object's placement ids and do nothing
 * while there is no service. The handlers only write log lines in test mode, except the one for
 * the end of a rewarded video, which also runs the callback that ShowVideo stored.
 */
#include "ads/AdsManager.h"

#include "ads/LocalAdService.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

AdsManager* AdsManager::s_Instance = nullptr;

namespace {
const char* kTag = "AdsManager: ";
const char* kBannerTag = "AdsManager Banner: ";
const char* kUseNumKey = "UseNum";
std::string TF(bool b) { return b ? "True" : "False"; }
}  // namespace

// A failed search is not remembered, so each call without a live object searches the scene and
// logs the error again. Callers must be ready for null.
AdsManager* AdsManager::instance() {
  if (!s_Instance) s_Instance = Runtime::Current()->Find<AdsManager>();
  if (!s_Instance)
    Log::Error("Could not locate a AdsManager object. \n You have to have exactly one AdsManager in the scene.");
  return s_Instance;
}

// The count has to be loaded before ShowPlayNumAds runs, because that method writes UseNum back to
// the store. A count saved as 5 goes on to 6 after a restart.
void AdsManager::Awake() {
  UseNum = Runtime::Current()->prefs().GetInt(kUseNumKey);
  AdsID_Init();
}

// A facade that is gone must not stay kept, however its object went.
AdsManager::~AdsManager() {
  // The comparison matters when a second AdsManager goes away: it must not clear the pointer to
  // the one still in use.
  if (s_Instance == this) s_Instance = nullptr;
}

// Lets go of the pointer as soon as the component is destroyed, so that instance() searches again
// even if the C++ object lives on for a while.
void AdsManager::OnDestroy() {
  if (s_Instance == this) s_Instance = nullptr;
}

void AdsManager::Debug(const std::string& line) const {
  if (testMode) Log::Info(line);
}

// Meant to run once per object. A second call would reuse the service but subscribe every handler
// again, and one finished video would then run the ShowVideo callback twice.
void AdsManager::AdsID_Init() {
  if (!Service) Service = gameObject()->AddChild("AdService")->AddComponent<LocalAdService>();
  Service->Init(gameId);
  AdServiceEvents& e = Service->events();
  // Subscribing after Init loses nothing with LocalAdService, which answers from its next Update.
  // A service that answered inside Init would be missed. The listeners hold a bare this, so this
  // object must outlive any notification.
  e.SdkInitSuccess.AddListener([this] { SdkInitSuccessEvent(); });
  e.SdkInitFailed.AddListener([this](const std::string& s) { SdkInitFailedEvent(s); });
  e.RewardedVideoAvailabilityChanged.AddListener([this](bool b) { RewardedVideoAvailabilityChangedEvent(b); });
  e.RewardedVideoAdShowed.AddListener([this](const std::string& s) { RewardedVideoAdShowedEvent(s); });
  e.RewardedVideoAdShowFailed.AddListener([this](const std::string& s) { RewardedVideoAdShowFailedEvent(s); });
  e.RewardedVideoAdStarted.AddListener([this](const std::string& s) { RewardedVideoAdStartedEvent(s); });
  e.RewardedVideoAdEnded.AddListener([this](const std::string& s) { RewardedVideoAdEndedEvent(s); });
  e.RewardedVideoAdRewarded.AddListener([this](const std::string& s) { RewardedVideoAdRewardedEvent(s); });
  e.RewardedVideoAdClicked.AddListener([this](const std::string& s) { RewardedVideoAdClickedEvent(s); });
  e.RewardedVideoAdClosed.AddListener([this](const std::string& s) { RewardedVideoAdClosedEvent(s); });
  e.InterstitialAdAvailabilityChanged.AddListener([this](bool b) { InterstitialAdAvailabilityChangedEvent(b); });
  e.InterstitialAdShowed.AddListener([this](const std::string& s) { InterstitialAdShowedEvent(s); });
  e.InterstitialAdShowFailed.AddListener([this](const std::string& s) { InterstitialAdShowFailedEvent(s); });
  e.InterstitialAdClicked.AddListener([this](const std::string& s) { InterstitialAdClickedEvent(s); });
  e.InterstitialAdClosed.AddListener([this](const std::string& s) { InterstitialAdClosedEvent(s); });
  e.BannerLoadSuccess.AddListener([this] { BannerLoadSuccessEvent(); });
  e.BannerLoadFailed.AddListener([this](const std::string& s) { BannerLoadFailedEvent(s); });
  e.BannerClicked.AddListener([this] { BannerClickedEvent(); });
  // LocalAdService traces only from here on, so the line it would write in its first Init does not
  // appear.
  if (testMode) Service->SetDebug(true);
}

// Logs on each call whatever testMode says, unlike VideoStatusTest. No service counts as not
// ready.
bool AdsManager::GetVideoStatus() {
  const bool ready = Service && Service->IsRewardedVideoAvailable();
  Log::Info("廣告狀態:" + TF(ready));
  return ready;
}

void AdsManager::ShowVideo(std::function<void()> action) {
  // Starting from an empty event drops the callback of the previous call. Without this, callbacks
  // would pile up and one video would pay out for earlier requests too.
  Vedio_Event = Event<>();
  // An empty action is allowed: the video is still requested, and nothing is called when it ends.
  if (action) Vedio_Event.AddListener(std::move(action));
  if (Service) Service->ShowRewardedVideo(VideoId);
}

// Asks for a video without touching Vedio_Event, so whatever callback is stored there stays in
// place.
void AdsManager::VideoTest() {
  if (Service) Service->ShowRewardedVideo(VideoId);
}

void AdsManager::VideoStatusTest() {
  if (testMode) Log::Info("廣告狀態:" + TF(Service && Service->IsRewardedVideoAvailable()));
}

void AdsManager::RequestInterstitial() {
  if (Service && Service->IsInterstitialReady()) Service->ShowInterstitial(InterstitialId);
}

void AdsManager::InterstitialStatusTest() {
  if (testMode) Log::Info("廣告狀態:" + TF(Service && Service->IsInterstitialReady()));
}

// Counts calls and asks for an interstitial on the one that reaches TargetNum. With a target of 7
// and a saved count of 6, UseNum becomes 7, is set back to 0 and the request goes out; a saved
// count of 3 only becomes 4.
void AdsManager::ShowPlayNumAds() {
  IPrefStore& prefs = Runtime::Current()->prefs();
  UseNum += 1;
  // Saved on each call, so the count carries on over a restart instead of beginning again.
  prefs.SetInt(kUseNumKey, UseNum);
  if (UseNum < TargetNum) return;
  // The count is reset before the request and whatever its outcome. If no interstitial is ready,
  // RequestInterstitial does nothing and the next try comes a full round later.
  UseNum = 0;
  prefs.SetInt(kUseNumKey, 0);
  RequestInterstitial();
}

void AdsManager::RequestBanner() {
  if (Service) Service->LoadBanner(bannertId, IAdService::BannerSize::Standard, IAdService::BannerPosition::Bottom);
}

// With LocalAdService this shows something only once a load asked for through RequestBanner has
// finished, which happens in a later Update.
void AdsManager::ShowBanner() {
  if (Service) Service->DisplayBanner(bannertId);
}

void AdsManager::HideBanner() {
  if (Service) Service->HideBanner(bannertId);
}

void AdsManager::SdkInitSuccessEvent() { Debug("初始化成功:" + TF(Service && Service->IsInitialized())); }
void AdsManager::SdkInitFailedEvent(const std::string& error) { Debug("初始化失敗:" + error); }
void AdsManager::RewardedVideoAvailabilityChangedEvent(bool available) {
  Debug(std::string(kTag) + "I got RewardedVideoAvailabilityChangedEvent, value = " + TF(available));
}
// The log text says Opened where the event is called Showed, which matters when searching the log.
// InterstitialAdShowedEvent does the same.
void AdsManager::RewardedVideoAdShowedEvent(const std::string& p) {
  Debug(std::string(kTag) + "I got RewardedVideoAdOpenedEvent: " + p);
}
void AdsManager::RewardedVideoAdShowFailedEvent(const std::string& error) {
  Debug(std::string(kTag) + "I got RewardedVideoAdShowFailedEvent, error: " + error);
}
void AdsManager::RewardedVideoAdStartedEvent(const std::string& p) {
  Debug(std::string(kTag) + "I got RewardedVideoAdStartedEvent: " + p);
}
void AdsManager::RewardedVideoAdEndedEvent(const std::string& p) {
  Debug(std::string(kTag) + "I got RewardedVideoAdEndedEvent: " + p);
  // The callback hangs on the end of the video, not on the Rewarded or Closed notification.
  // LocalAdService sends Ended first of the three, after hiding its card. It runs whether or not
  // testMode is on.
  Vedio_Event.Invoke();
}
void AdsManager::RewardedVideoAdRewardedEvent(const std::string& p) {
  Debug(std::string(kTag) + "I got RewardedVideoAdRewardedEvent: " + p);
}
void AdsManager::RewardedVideoAdClickedEvent(const std::string& p) {
  Debug(std::string(kTag) + "I got RewardedVideoAdClickedEvent, name = " + p);
}
void AdsManager::RewardedVideoAdClosedEvent(const std::string& p) {
  Debug(std::string(kTag) + "I got RewardedVideoAdClosedEvent: " + p);
}
void AdsManager::InterstitialAdAvailabilityChangedEvent(bool available) {
  Debug(std::string(kTag) + "I got InterstitialAdReadyEvent: " + TF(available));
}
void AdsManager::InterstitialAdShowedEvent(const std::string& p) {
  Debug(std::string(kTag) + "I got InterstitialAdOpenedEvent: " + p);
}
void AdsManager::InterstitialAdShowFailedEvent(const std::string& error) {
  Debug(std::string(kTag) + "I got InterstitialAdShowFailedEvent, code: " + error);
}
void AdsManager::InterstitialAdClickedEvent(const std::string& p) {
  Debug(std::string(kTag) + "I got InterstitialAdClickedEvent: " + p);
}
void AdsManager::InterstitialAdClosedEvent(const std::string& p) {
  Debug(std::string(kTag) + "I got InterstitialAdClosedEvent: " + p);
}
void AdsManager::BannerLoadSuccessEvent() { Debug(std::string(kBannerTag) + "I got BannerLoadSuccessEvent "); }
void AdsManager::BannerLoadFailedEvent(const std::string& error) {
  Debug(std::string(kTag) + "I got BannerLoadFailedEvent: " + error);
}
void AdsManager::BannerClickedEvent() { Debug(std::string(kTag) + "I got BannerClickedEvent"); }
