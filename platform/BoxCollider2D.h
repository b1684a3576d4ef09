#pragma once
// An axis-aligned box in world units around its object's position; takes pointer presses.
#include "platform/Component.h"

class BoxCollider2D : public Component {
 public:
  COMPONENT(BoxCollider2D)
  Vector2 size{1, 1};
  Vector2 offset{0, 0};
  bool Contains(Vector2 world) const;
};
