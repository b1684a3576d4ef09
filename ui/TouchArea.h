#pragma once
// A see-through rectangle that takes presses for the control above it and draws nothing: art
// smaller than a fingertip keeps its look and still gets a touch area of kMinSide.
#include "platform/UIElement.h"

class GameObject;

class TouchArea : public UIElement {
 public:
  COMPONENT(TouchArea)
  static constexpr float kMinSide = 80;  // canvas units, the shorter side of any touch area
  TouchArea() { raycastTarget = true; }
  // Gives control (an object of size canvas units) a centred touch area at least kMinSide on each
  // side, when its own is smaller.
  static void Around(GameObject* control, Vector2 size);
};
