#pragma once
// A short swell of its object's scale, out and back, to mark that something just happened to it
// (a guest paid at the counter, the money counter took a coin). Replaying restarts the swell.
#include "platform/Component.h"

class Bump : public Component {
 public:
  COMPONENT(Bump)
  float Amount = 0.15f;    // largest extra scale, as a fraction of the rest scale
  float Duration = 0.25f;  // seconds, out and back

  void Awake() override;
  void Play();
  void Update() override;

 private:
  Vector3 rest_{1, 1, 1};
  float elapsed_ = 0;
  bool playing_ = false;
};
