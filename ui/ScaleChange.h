#pragma once
// Marks an object whose position and size follow the screen's shape when ScaleControl asks.
#include "platform/Component.h"

class ScaleControl;

class ScaleChange : public Component {
 public:
  COMPONENT(ScaleChange)
  void Change(const ScaleControl* _Control);
};
