#pragma once
// The three countdown badges: slot 0 auto work, slot 1 the discount coupon's buff, slot 2 the
// product coupon's. They count down on their own once popped in.
#include <array>

#include "platform/Component.h"

class PopupEffect;
class Text;

class TimerDisplayControl : public Component {
 public:
  COMPONENT(TimerDisplayControl)
  std::array<PopupEffect*, 3> TimerDisplay_Arr{};
  std::array<Text*, 3> Text_Arr{};

  void setTimerDisplay(int _Index, float _timer);
  void FixedUpdate() override;
  float timeLeft(int i) const { return Timer_Arr[i]; }

 private:
  std::array<float, 3> Timer_Arr{0, 0, 0};
};
