#include "core/SenceFadeEffect.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Runtime.h"

void SenceFadeEffect::Awake() {
  Mask = gameObject()->GetComponent<Image>();
  timer = 0;
  FadeIn();
}

void SenceFadeEffect::FadeIn() {
  if (Mask) Mask->fillOrigin = 0;
  SetEnabled(true);
  IsFadeOut = false;
  startValue = 1;
  targetValue = 0;
  timer = 0;
}

void SenceFadeEffect::FadeOut() {
  if (Mask) Mask->fillOrigin = 1;
  SetEnabled(true);
  IsFadeOut = true;
  startValue = 0;
  targetValue = 1;
  timer = 0;
}

void SenceFadeEffect::Update() {
  timer += 0.1f;  // per frame: a fade is ten frames long whatever the frame rate
  float t = timer < 0 ? 0 : (timer > 1 ? 1 : timer);
  if (Mask) {
    Mask->fillAmount = startValue + (targetValue - startValue) * t;
    // The mask takes presses only while it covers part of the screen.
    Mask->raycastTarget = Mask->fillAmount > 0.001f;
  }
  if (timer >= 1 - 1e-4f) {
    SetEnabled(false);
    if (IsFadeOut) ChangeScene();
  }
}

void SenceFadeEffect::ChangeScene() { Runtime::Current()->LoadScene(SceneName); }
