#include "tools/economy/ShopSession.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ads/AdsManager.h"
#include "ads/LocalAdService.h"
#include "app/PersistentObject.h"
#include "core/LocalDataControl.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "story/StoryControl.h"
#include "story/data/StoryDataControl.h"
#include "widgets/DialogClass.h"
#include "work/GuestClass.h"
#include "work/GuestPool.h"
#include "work/PlayerControl.h"
#include "work/SpecialGuestClass.h"
#include "work/WorkBuffTimer.h"
#include "work/WorkItemControl.h"
#include "work/WorkPageControl.h"
#include "work/WorkScene.h"
#include "work/data/SpecialGuestTimer.h"

namespace {
// Time away runs in coarse frames: there only the persistent object's clocks count down.
constexpr double kAwayFrameSeconds = 0.25;
// No chapter is priced anywhere near this much shop time: a shop that takes longer earns nothing.
constexpr double kMostShopSeconds = 6 * 3600;

template <class T>
T* Need(T* found, const char* what) {
  if (!found) throw std::runtime_error(std::string("the game built no ") + what);
  return found;
}
}  // namespace

ShopSession::ShopSession(const std::string& content, uint32_t seed, PlayerHabits habits, int bonus)
    : resources_(content), random_(seed), player_(seed), habits_(habits) {
  Log::SetQuiet(true);
  ResourceStore::SetDecodePixels(false);
  url_.dryRun = true;
  random_.SetRepeatableStrongBytes(true);  // the guest draws' seeds come from the seed too
  rt_ = std::make_unique<Runtime>(Runtime::Backends{&audio_, &prefs_, &clock_, &random_, &url_, &resources_});
  rt_->RegisterScene("Story", 2, [](Runtime& r) { r.CreateObject("Story"); });
  rt_->RegisterScene("Main", 3, [](Runtime& r) { r.CreateObject("Home"); });
  rt_->RegisterScene("Work", 4, BuildWorkScene);
  GameObject* root = BuildPersistentObject(*rt_, {});
  // Loaded at once rather than over the game's first seconds.
  for (const auto& child : root->children()) child->SetActive(true);
  if (bonus > 1) prefs_.SetInt("OneStoryOver", 1);
  save_ = Need(root->GetComponentInChildren<LocalDataControl>(), "LocalDataControl");
  buff_ = Need(root->GetComponentInChildren<WorkBuffTimer>(), "WorkBuffTimer");
  visit_ = Need(root->GetComponentInChildren<SpecialGuestTimer>(), "SpecialGuestTimer");
  prices_ = Need(root->GetComponentInChildren<StoryControl>(), "StoryControl");
  story_ = Need(root->GetComponentInChildren<StoryDataControl>(), "StoryDataControl");
  Frame(kFrameSeconds);
  save_->CreatePlayer("阿明");
  save_->Player_Data.Tutorial_Index = 1;  // the tool plays the tutorial's one demand itself
  save_->IsFirst = bonus == 1;
  // Time away counts from here: a later play-through starts on a shop visited before.
  save_->Player_Data.WorkTime = std::to_string(clock_.UtcSeconds());
  save_->SavePlayerData();
  rt_->LoadScene("Main");
  Frame(kFrameSeconds);
}

ShopSession::~ShopSession() { rt_.reset(); }

void ShopSession::Frame(double dt) {
  clock_.Advance(dt);
  rt_->Step(static_cast<float>(dt));
}

// The ad network: when the special guest's timer is about to try, a video is ready or not.
void ShopSession::OfferVideo() {
  if (visit_->IsStop || visit_->IsSpwan || visit_->Timer > kFrameSeconds) return;
  auto* ads = AdsManager::instance();
  auto* service = ads ? dynamic_cast<LocalAdService*>(ads->service()) : nullptr;
  if (service) service->RewardedReady = std::uniform_real_distribution<double>(0, 1)(player_) < habits_.adFill;
}

double ShopSession::WorkUntil(int row, int goal) {
  save_->Player_Data.Chapter = row;  // the weight row of the chapter last finished
  rt_->LoadScene("Work");
  Frame(kFrameSeconds);
  page_ = Need(rt_->Find<WorkPageControl>(), "WorkPageControl");
  shopkeeper_ = Need(rt_->Find<PlayerControl>(), "PlayerControl");
  pool_ = Need(rt_->Find<GuestPool>(), "GuestPool");
  double spent = 0;
  tapClock_ = 0;
  const double tapEvery = 1.0 / habits_.tapsPerSecond;
  while (save_->Player_Data.Money < goal) {
    OfferVideo();
    Frame(kFrameSeconds);
    spent += kFrameSeconds;
    tapClock_ += kFrameSeconds;
    if (tapClock_ >= tapEvery) {
      tapClock_ -= tapEvery;
      Tap();
    }
    if (spent > kMostShopSeconds)
      throw std::runtime_error("the shop made " + std::to_string(save_->Player_Data.Money) + " of " +
                               std::to_string(goal) + " money in " + std::to_string(spent / 3600) + " hours");
  }
  LeaveShop();
  return spent;
}

// The home button: the page saves the floor and fades out to the home page.
void ShopSession::LeaveShop() {
  page_->ChangeToMain();
  while (rt_->sceneName() != "Main") Frame(kFrameSeconds);
}

void ShopSession::Away(const std::string& scene, double seconds) {
  if (rt_->sceneName() != scene) {
    rt_->LoadScene(scene);
    Frame(kFrameSeconds);
  }
  const auto frames = static_cast<long>(std::ceil(seconds / kAwayFrameSeconds));
  for (long i = 0; i < frames; ++i) {
    OfferVideo();
    Frame(kAwayFrameSeconds);
  }
}

void ShopSession::ReadStory(double seconds) { Away("Story", seconds); }
void ShopSession::StayHome(double seconds) { Away("Main", seconds); }

void ShopSession::Spend(int money) {
  save_->Player_Data.Money -= money;
  save_->SavePlayerData();
}

// One tap, spent on the first of: the coupon's message (it covers the shop until closed), the
// special guest, a coupon, a guest, publicity.
void ShopSession::Tap() {
  if (CloseCouponMessage() || TouchSpecialGuest() || UseCoupon() || TouchGuest()) return;
  Publicity();
}

bool ShopSession::CloseCouponMessage() {
  GameObject* message = rt_->FindObject("CouponDialog");
  auto* dialog = message ? message->GetComponent<DialogClass>() : nullptr;
  if (!dialog) return false;
  dialog->Close();
  return true;
}

// While its visit runs and it still takes a touch (once touched, it leaves).
bool ShopSession::TouchSpecialGuest() {
  auto* special = rt_->Find<SpecialGuestClass>();
  auto* body = special ? special->gameObject()->GetComponent<BoxCollider2D>() : nullptr;
  if (!special || !visit_->IsSpwan || (body && !body->enabled())) return false;
  special->OnPointerDown({});
  return true;
}

// The product coupon first (it brings twice the guests), the discount coupon when affordable.
bool ShopSession::UseCoupon() {
  if (buff_->Workbuff != 0) return false;
  const PlayerData& p = save_->Player_Data;
  const int item = p.Product >= 1 ? 2 : p.Achievement >= WorkItemControl::kDiscountCost ? 1 : 0;
  if (item == 0) return false;
  page_->Convert();
  auto* items = Need(rt_->Find<WorkItemControl>(), "WorkItemControl");
  items->SetItemIndex(item);
  items->UseItem();
  return true;
}

// With fewer than two guests queued: a fallen guest to be carried, else the first standing one.
bool ShopSession::TouchGuest() {
  PlayerControl* shopkeeper = shopkeeper_;
  if (shopkeeper->Target_List.size() >= 2) return false;
  GuestClass* pick = nullptr;
  for (GameObject* o : pool_->Guest_List) {
    auto* g = o->activeSelf() ? o->GetComponent<GuestClass>() : nullptr;
    const auto& queue = shopkeeper->Target_List;
    if (!g || g == shopkeeper->Target || std::find(queue.begin(), queue.end(), g) != queue.end()) continue;
    if (g->IsDie) {
      pick = g;
      break;
    }
    if (!pick) pick = g;
  }
  if (!pick) return false;
  pick->OnPointerDown({});
  return true;
}

void ShopSession::Publicity() {
  if (page_->Publicity_Btn && page_->Publicity_Btn->interactable()) page_->Publicity();
}
