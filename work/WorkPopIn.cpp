/*
 * Animates the object's scale over kSeconds: SetPopup rewinds t_ and enables the component, and
 * Update follows the curve and disables it at the end.
 */
#include "work/WorkPopIn.h"

#include <cmath>

#include "audio/AudioControl.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

void WorkPopIn::Awake() {
  Audio_Control = Runtime::Current()->Find<AudioControl>();
  SetEnabled(false);
}

void WorkPopIn::SetPopup(bool withSound) {
  gameObject()->SetActive(true);
  t_ = 0;
  gameObject()->localScale = {0.3f, 0.3f, 1};
  SetEnabled(true);
  if (!Audio_Control) Audio_Control = Runtime::Current()->Find<AudioControl>();
  if (withSound && Audio_Control) Audio_Control->PlayAudio("Popup", 2);  // pop-ups sound at scale 2 everywhere
}

void WorkPopIn::Update() {
  t_ += Runtime::Current()->time.deltaTime;
  float k = t_ / kSeconds;
  if (k >= 1) {
    gameObject()->localScale = {1, 1, 1};
    SetEnabled(false);
    return;
  }
  // A damped spring: past full size once, then settling.
  float s = 1 - std::cos(k * 4.2f) * std::exp(-k * 5.f) * 0.7f;
  // s starts at 1 - 0.7 = 0.3, matching SetPopup, passes 1 near k = 0.37 and is still about 1.002
  // at k = 1, so the branch above sets 1 exactly.
  gameObject()->localScale = {s, s, 1};
}
