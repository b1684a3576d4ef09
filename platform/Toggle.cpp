/*
 * Keeps the graphic's active state in step with the switch, whether it is set by code or by a
 * click.
 */
#include "platform/Toggle.h"

#include "platform/GameObject.h"

void Toggle::Start() {
  if (graphic) graphic->SetActive(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  if (graphic) graphic->SetActive(on);
}

void Toggle::SetIsOn(bool on) {
  // Setting the same value again must not notify listeners.
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::OnClick() {
  if (interactable) SetIsOn(!isOn_);
}
