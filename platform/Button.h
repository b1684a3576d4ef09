#pragma once
// A pressable UI button. Tints the Image on its object with normalColor or, when not
// interactable, disabledColor.
#include "platform/Event.h"
#include "platform/UIElement.h"

class Image;

class Button : public UIElement {
 public:
  COMPONENT(Button)
  Event<> onClick;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.85f, 0.85f, 0.85f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool HandlesClick() const override { return true; }
  void OnClick() override;
  // The tint the renderer multiplies into the button's image.
  Color CurrentTint() const { return interactable_ ? normalColor : disabledColor; }

 private:
  bool interactable_ = true;
};
