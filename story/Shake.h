#pragma once
// One shake target: jolts its object sideways with a strength that dies away frame by frame.
#include "platform/Component.h"

class Shake : public Component {
 public:
  COMPONENT(Shake)
  float shake = 0;           // current strength: horizontal travel in the parent's units
  bool shakeSwitch = false;  // a shake is running
  Vector3 original_Pos{};    // rest position, put back when the shake ends

  void Awake() override;
  void Update() override;
  // Starts (or restarts) a shake of strength Value.
  void ShakePlay(float Value);

  static constexpr float kDecay = 1.15f;  // strength divided by this every frame
  static constexpr float kStop = 0.25f;   // below this the shake ends
};
