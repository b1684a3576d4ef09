#pragma once
// The running coupon buff and the publicity count. Lives on the persistent object, so a buff keeps
// counting down on the home page and in the story and ends on time; neither is saved.
#include "platform/Component.h"

class WorkBuffTimer : public Component {
 public:
  COMPONENT(WorkBuffTimer)
  static constexpr float kBuffSeconds = 30.f;
  static constexpr int kPublicityTaps = 60;

  int Workbuff = 0;  // 0 none, 1 the discount coupon's buff, 2 the product coupon's
  float timer = 0;   // seconds left of the running buff
  int PublicityPoint = kPublicityTaps;

  void Start() override;
  void Update() override;
  void OnSceneLoaded(const std::string& scene) override;
  void SetBuff(int _Index);
  void SetBuffTimerDisplay();
  int LessPublicityPoint();
};
