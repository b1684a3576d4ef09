#pragma once
// Clips the drawing and the presses of its object's children to its object's rectangle (the
// viewport of a scroll view). A mask inside a mask clips to where both overlap.
#include "platform/Component.h"

class RectMask2D : public Component {
 public:
  COMPONENT(RectMask2D)
};
