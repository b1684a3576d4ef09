#pragma once
// Times the special guest's visits: every 180 seconds spent on the home page or in the shop it
// tries to start a 15-second visit, which needs a rewarded video to be ready. Lives on the
// persistent object; the visit's music carries over between the home page and the shop.
#include "platform/Component.h"

class BGMControl;

class SpecialGuestTimer : public Component {
 public:
  COMPONENT(SpecialGuestTimer)
  static constexpr float kVisitSeconds = 15.f;

  bool IsStop = false;   // paused outside the home page and the shop
  bool IsSpwan = false;  // a visit is running
  float Timer = 0;       // seconds until the visit ends or the next try
  BGMControl* BGM_Control = nullptr;

  void Start() override;
  void Update() override;
  void OnSceneLoaded(const std::string& scene) override;
  float waitTime() const { return WaitTime; }

 private:
  float WaitTime = 180;
};
