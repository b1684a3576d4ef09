#pragma once
// The world camera: orthographic, centred on its object, showing orthographicSize world units
// above and below the centre.
#include "platform/Component.h"

class Camera : public Component {
 public:
  COMPONENT(Camera)
  float orthographicSize = 5;
  Color background{0, 0, 0, 1};
  // Design pixels (origin top-left, y down) to a world point at z 0, and back.
  Vector3 ScreenToWorldPoint(Vector2 screen) const;
  Vector2 WorldToScreenPoint(Vector3 world) const;
  float PixelsPerUnit() const;
};
