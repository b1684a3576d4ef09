#pragma once
// Bobs its object gently up and down about where it was placed: a marker that catches the eye
// without flashing.
#include "platform/Component.h"

class FloatMarker : public Component {
 public:
  COMPONENT(FloatMarker)
  float Height = 0.08f;  // world units above and below the resting place
  float Period = 1.2f;   // seconds for one bob

  void Start() override;
  void Update() override;

 private:
  float restY_ = 0;
  float time_ = 0;
};
