#pragma once
// One play-through's save on the headless runtime: the game's persistent object and its real
// "Work" scene over the packaged content, with stand-ins for the story and the home page (time
// spent there only runs the persistent object's clocks). A player taps at a steady rate with a
// plain strategy; the shop's rules are all the game's own components.
#include <memory>
#include <random>
#include <string>

#include "platform/ResourceStore.h"
#include "platform/Runtime.h"
#include "platform/SystemRandom.h"
#include "platform/UrlOpener.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryPrefStore.h"

class GameObject;
class GuestClass;
class GuestPool;
class LocalDataControl;
class PlayerControl;
class SpecialGuestTimer;
class StoryControl;
class StoryDataControl;
class WorkBuffTimer;
class WorkPageControl;

struct PlayerHabits {
  double tapsPerSecond = 1.5;
  double adFill = 0.5;  // chance that a rewarded video is ready when the special guest may come
};

class ShopSession {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;  // the rate the game asks for
  // bonus 1: a first play-through (first visit's crowd, the tutorial's trip home at 20 money);
  // 2: a later one, after an ending (money doubled, the shop visited before, an empty floor).
  ShopSession(const std::string& content, uint32_t seed, PlayerHabits habits, int bonus);
  ~ShopSession();
  ShopSession(const ShopSession&) = delete;
  ShopSession& operator=(const ShopSession&) = delete;

  // Opens the shop with the weight row of chapter `row` and works until the money reaches goal;
  // returns the seconds spent in the shop. The player then goes home. Throws std::runtime_error
  // when the game lacks a part the player needs or the shop earns nothing for hours.
  double WorkUntil(int row, int goal);
  // Time away from the shop: in the story (its clocks paused) or on the home page.
  void ReadStory(double seconds);
  void StayHome(double seconds);
  void Spend(int money);

  const StoryControl& prices() const { return *prices_; }
  const StoryDataControl& story() const { return *story_; }

 private:
  void Frame(double dt);
  void Away(const std::string& scene, double seconds);
  void OfferVideo();
  void Tap();
  bool CloseCouponMessage();
  bool TouchSpecialGuest();
  bool UseCoupon();
  bool TouchGuest();
  void Publicity();
  void LeaveShop();
  MemoryPrefStore prefs_;
  HeadlessAudio audio_;
  ManualClock clock_;
  ResourceStore resources_;
  SystemRandom random_;
  UrlOpener url_;
  std::unique_ptr<Runtime> rt_;
  std::mt19937 player_;  // the player's and the ad network's chances, apart from the game's draws
  PlayerHabits habits_;
  LocalDataControl* save_ = nullptr;
  WorkBuffTimer* buff_ = nullptr;
  SpecialGuestTimer* visit_ = nullptr;
  const StoryControl* prices_ = nullptr;
  const StoryDataControl* story_ = nullptr;
  WorkPageControl* page_ = nullptr;  // of the shop visit running
  PlayerControl* shopkeeper_ = nullptr;
  GuestPool* pool_ = nullptr;
  double tapClock_ = 0;
};
