#include "settings/VolumeSlider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

void VolumeSlider::SetValueWithoutNotify(int percent) {
  value_ = std::clamp(percent, 0, 100) / kStep * kStep;
  const float share = static_cast<float>(value_) / 100.f;
  if (Fill) Fill->fillAmount = share;
  if (Knob && rect()) Knob->localPosition.x = (share - 0.5f) * rect()->size.x;
  if (Label) Label->text = std::to_string(value_) + "%";
}

void VolumeSlider::OnPointerDown(Vector2 screen) {
  dragX_ = screen.x;
  MoveTo(dragX_);
}

void VolumeSlider::OnBeginDrag(Vector2 screen) { dragX_ = screen.x; }

void VolumeSlider::OnDrag(Vector2 delta) {
  dragX_ += delta.x;
  MoveTo(dragX_);
}

// The nearest step to a point along the track; a point past an end is that end.
void VolumeSlider::MoveTo(float x) {
  RectTransform* r = rect();
  if (!r || r->size.x <= 0) return;
  const Rect track = r->WorldRect();
  const float share = std::clamp((x - track.x) / track.w, 0.f, 1.f);
  const int stepped = static_cast<int>(std::lround(share * 100.f / kStep)) * kStep;
  if (stepped == value_) return;
  SetValueWithoutNotify(stepped);
  onValueChanged.Invoke(value_);
}
