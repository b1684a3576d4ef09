#pragma once
// Draws its object's text once more underneath, offset by effectDistance pixels.
#include "platform/Component.h"

class Shadow : public Component {
 public:
  COMPONENT(Shadow)
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{2, 2};
};
