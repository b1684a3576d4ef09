#pragma once
// Draws its object's text again around itself in a colour, offset by effectDistance pixels.
#include "platform/Component.h"

class Outline : public Component {
 public:
  COMPONENT(Outline)
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{2, 2};
};
