#pragma once
// Scales its object by its height in the world: higher up (farther back) is drawn larger.
#include "platform/Component.h"

class testScale : public Component {
 public:
  COMPONENT(testScale)
  void Update() override;
};
