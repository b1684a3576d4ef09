#include "ui/PopupEffect.h"

#include <cmath>

#include "audio/AudioControl.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

void PopupEffect::Awake() {
  SpeedValue = 0.8f;
  // Panels made visible for the first time pop by themselves; the caller's pop, if any, follows.
  SetPopup(false);
}

void PopupEffect::SetPopup(bool) {
  Fade.Restore();  // a fade under way ends first: its part-clear colours are not kept
  gameObject()->SetActive(true);
  SetEnabled(true);
  gameObject()->localScale = {0, 0, 1};
  TempValue = 0;
  timer = 0;
  Speed = 0;
  targetValue = kFirstTarget;
  if (!Runtime::Current()->screen.reducedMotion) return;
  // Less motion: at full size at once, fading in instead of growing and swinging.
  gameObject()->localScale = {1, 1, 1};
  Fade.Begin(gameObject());
}

void PopupEffect::SetPopup() {
  SetPopup(false);
  Audio_Control = Runtime::Current()->Find<AudioControl>();
  if (Audio_Control) Audio_Control->PlayAudio("Popup", kVolume);
}

void PopupEffect::Update() {
  if (Fade.running()) {
    if (Fade.Step(Runtime::Current()->time.deltaTime)) SetEnabled(false);
    return;
  }
  timer += Runtime::Current()->time.deltaTime;
  // The running time, not the frame time, is added: every swing is quicker than the last.
  Speed += timer * SpeedValue;
  const float t = Speed < 0 ? 0 : (Speed > 1 ? 1 : Speed);
  const float s = TempValue + (targetValue - TempValue) * t;
  gameObject()->localScale = {s, s, 1};
  if (Speed < 1) return;
  Speed = 0;
  TempValue = targetValue;
  targetValue = (1 - targetValue) / kSwingDamping + 1;
  if (std::fabs(1 - targetValue) < kRestBand) {
    gameObject()->localScale = {1, 1, 1};
    SetEnabled(false);
  }
}
