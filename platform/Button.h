#pragma once
// A pressable UI button. Tints the Image on its object with normalColor or, when not
// interactable, disabledColor, and with pressedColor while a pointer holds it down.
#include "platform/Event.h"
#include "platform/UIElement.h"

class Image;

class Button : public UIElement {
 public:
  COMPONENT(Button)
  Event<> onClick;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.85f, 0.85f, 0.85f, 1};
  // Opaque and light: a disabled button darkens its picture and greys its label alike, so a light
  // label on a dark picture still reads.
  Color disabledColor{0.8f, 0.8f, 0.8f, 1};
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool HandlesClick() const override { return true; }
  void OnClick() override;
  void OnPointerDown(Vector2) override { held_ = true; }
  void OnPointerUp(Vector2) override { held_ = false; }
  void OnDisable() override { held_ = false; }
  bool held() const { return held_; }
  // Set by a ButtonDisplay, which colours the images and texts itself: the tint then only adds
  // the pressed look.
  bool coloredByDisplay = false;
  // The tint the renderer multiplies into the button's image.
  Color CurrentTint() const {
    if (held_ && interactable_) return pressedColor;
    if (coloredByDisplay) return {1, 1, 1, 1};
    return interactable_ ? normalColor : disabledColor;
  }

 private:
  bool interactable_ = true;
  bool held_ = false;
};
