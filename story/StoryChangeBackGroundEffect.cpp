#include "story/StoryChangeBackGroundEffect.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Runtime.h"

void StoryChangeBackGroundEffect::Awake() {
  FadeOutBackground = gameObject()->GetComponent<Image>();
  SetEnabled(false);
}

void StoryChangeBackGroundEffect::EffectChangeBg(std::shared_ptr<Sprite> _Sprite) {
  if (!FadeOutBackground) return;
  FadeOutBackground->sprite = std::move(_Sprite);
  FadeOutBackground->SetNativeSize();
  // With no earlier background there is nothing to fade from; a bare overlay would draw a white sheet.
  FadeOutBackground->SetEnabled(FadeOutBackground->sprite != nullptr);
  SetEnabled(true);
  Value = 0;
  // The last fade left the amount at 1 or just past it, so it is reset before the new picture is
  // drawn.
  FadeOutBackground->SetFloat("_Amount", 0);
}

void StoryChangeBackGroundEffect::Update() {
  // With reduced motion on, the dissolve takes 0.2 s instead of 0.5 s.
  const float speed = Runtime::Current()->screen.reducedMotion ? kReducedSpeed : kSpeed;
  Value += speed * Runtime::Current()->time.deltaTime;
  if (FadeOutBackground) FadeOutBackground->SetFloat("_Amount", Value);
  if (Value >= 1) Finish();
}

void StoryChangeBackGroundEffect::Skip() {
  if (!enabled()) return;
  Value = 1;
  if (FadeOutBackground) FadeOutBackground->SetFloat("_Amount", 1);
  Finish();
}

void StoryChangeBackGroundEffect::Finish() {
  SetEnabled(false);
  if (!FadeOutBackground) return;
  FadeOutBackground->SetEnabled(false);
  FadeOutBackground->sprite.reset();
}
