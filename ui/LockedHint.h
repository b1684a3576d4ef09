#pragma once
// A greyed button that says, when touched, when it opens: a touch on a locked button that does
// nothing at all reads as a fault. The hint is a child of the button, shown for a few seconds.
#include <string>

#include "platform/Component.h"

class Button;

class LockedHint : public Component {
 public:
  COMPONENT(LockedHint)
  static constexpr float kShowSeconds = 2.5f;
  GameObject* Hint = nullptr;  // made by Make, hidden until a touch on the locked button

  // Adds the hint to a button: the text, and where its centre sits from the button's (design pixels).
  static LockedHint* Make(Button* button, const std::string& text, Vector2 at);
  void OnPointerClick(Vector2) override;
  void Update() override;

 private:
  float shown_ = -1;  // seconds the hint has been up; below 0 while hidden
};
