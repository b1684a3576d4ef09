/*
 * Counts three independent timers down in fixed steps, writes the rounded seconds to their labels
 * and hides each badge once its time is up.
 */
#include "work/TimerDisplayControl.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "ui/PopupEffect.h"

void TimerDisplayControl::setTimerDisplay(int _Index, float _timer) {
  if (_Index < 0 || _Index >= 3) return;
  if (TimerDisplay_Arr[_Index]) TimerDisplay_Arr[_Index]->SetPopup();
  Timer_Arr[_Index] = _timer;
}

void TimerDisplayControl::FixedUpdate() {
  const float step = Runtime::Current()->time.fixedDeltaTime;
  for (int i = 0; i < 3; ++i) {
    Text* label = Text_Arr[i];
    GameObject* badge = TimerDisplay_Arr[i] ? TimerDisplay_Arr[i]->gameObject() : nullptr;
    if (Timer_Arr[i] > 0) {
      Timer_Arr[i] -= step;
      // 1.6 shows as 2 and 0.4 rounds to 0, which leaves the label blank until the badge is hidden
      // on a later step.
      const long shown = std::lround(Timer_Arr[i]);  // half away from zero
      if (label) label->text = shown == 0 ? "" : std::to_string(shown);
    } else if (badge && badge->activeSelf()) {
      if (label) label->text = "0";
      badge->SetActive(false);
    }
  }
}
