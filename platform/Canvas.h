#pragma once
// Root of a UI tree, drawn above the world in hierarchy order; canvases by sortingOrder.
#include "platform/Component.h"

class Canvas : public Component {
 public:
  COMPONENT(Canvas)
  int sortingOrder = 0;
};
