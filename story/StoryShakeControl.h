#pragma once
// The story scene's shake targets (the Shake components among its children) and their strength.
#include <vector>

#include "platform/Component.h"

class Shake;

class StoryShakeControl : public Component {
 public:
  COMPONENT(StoryShakeControl)
  std::vector<Shake*> Shake_Arr;  // in hierarchy order, inactive ones included
  float Power = 10;               // starting strength of every shake (design-time)

  void Awake() override;
  // Index 0 shakes the second target, anything else the first.
  void StoryShake(int Index);
};
