#pragma once
// A volume slider: a track the player taps or drags along, from 0 % at its left end to 100 % at its
// right, in steps of 10. The fill and the knob follow the value, the label shows it.
#include "platform/Event.h"
#include "platform/UIElement.h"

class Image;
class Text;

class VolumeSlider : public UIElement {
 public:
  COMPONENT(VolumeSlider)
  static constexpr int kStep = 10;
  Event<int> onValueChanged;  // percent, after a tap or each step of a drag
  // Design-time: the fill over the track, the knob and the percent label.
  Image* Fill = nullptr;
  GameObject* Knob = nullptr;
  Text* Label = nullptr;

  int value() const { return value_; }
  // Shows a value without notifying (the page showing what is stored).
  void SetValueWithoutNotify(int percent);
  // The presses on the knob or the fill belong to the slider too.
  bool HandlesClick() const override { return true; }
  bool HandlesDrag() const override { return true; }
  void OnPointerDown(Vector2 screen) override;
  void OnBeginDrag(Vector2 screen) override;
  void OnDrag(Vector2 delta) override;
  void OnEndDrag(Vector2) override {}

 private:
  void MoveTo(float x);
  int value_ = 100;
  float dragX_ = 0;  // where the finger is along the track, canvas units
};
