#pragma once
// Ten minutes of auto work: every 0.55 seconds, while the shopkeeper serves nobody, the guest near
// the middle of the shop is queued for it. Runs on fixed updates, which are off while idle.
#include "platform/Component.h"

class GuestPool;
class PlayerControl;
class Button;
class TimerDisplayControl;

class AutoWorkControl : public Component {
 public:
  COMPONENT(AutoWorkControl)
  static constexpr float kAutoSeconds = 600.f;
  static constexpr float kSearchSeconds = 0.55f;

  Button* AutoButton = nullptr;
  float AutoTimer = 0;  // seconds of auto work left
  float timer = 0;      // seconds since the last search
  TimerDisplayControl* TimerDisplay_Control = nullptr;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void EnabledAuto();
  bool running() const { return enabled(); }

 private:
  void FindCollaborators();
  GuestPool* Guest_Pool = nullptr;
  PlayerControl* Player_Control = nullptr;
};
