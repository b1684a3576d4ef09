#pragma once
// An on/off switch. The graphic object (a check mark) is shown while on.
#include "platform/Event.h"
#include "platform/UIElement.h"

class GameObject;

class Toggle : public UIElement {
 public:
  COMPONENT(Toggle)
  Event<bool> onValueChanged;
  GameObject* graphic = nullptr;
  bool interactable = true;
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);  // notifies listeners when it changes
  void SetIsOnWithoutNotify(bool on);
  bool HandlesClick() const override { return true; }
  void OnClick() override;
  void Start() override;

 private:
  bool isOn_ = true;
};
