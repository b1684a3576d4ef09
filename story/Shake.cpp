#include "story/Shake.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"

// Positions are taken in the parent's space: the stage's targets hang centred under the canvas, so
// x = 0 is their rest column, as the shake's jolt (from -shake to +0.5 shake) expects.
void Shake::Awake() { original_Pos = gameObject()->localPosition; }

void Shake::ShakePlay(float Value) {
  // With reduced motion on, the screen and the stage stay where they are.
  if (Runtime::Current()->screen.reducedMotion) return;
  shake = Value;
  shakeSwitch = true;
}

void Shake::Update() {
  if (!shakeSwitch) return;
  float r = Runtime::Current()->random().Range(0.f, 1.5f * shake);
  gameObject()->localPosition.x = r - shake;
  shake /= kDecay;
  if (shake >= kStop) return;
  shake = 0;
  shakeSwitch = false;
  gameObject()->localPosition = original_Pos;
}
