#pragma once
// The home page's event button: it takes touches once a route has been played to its end.
#include "platform/Component.h"

class Button;

class EventButtonControl : public Component {
 public:
  COMPONENT(EventButtonControl)
  Button* btn = nullptr;

  void Awake() override;
};
