#pragma once
// Size of a UI object in design pixels. The object's position is the rectangle's centre
// (design pixels, origin top-left, y down); children are placed relative to it.
#include "platform/Component.h"

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // top-left corner and size
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

class RectTransform : public Component {
 public:
  COMPONENT(RectTransform)
  Vector2 size{100, 100};
  Rect WorldRect() const;  // scaled by the object's scale
};
