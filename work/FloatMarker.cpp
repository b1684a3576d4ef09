/*
 * Adds a sine offset to the local height that Start recorded.
 */
#include "work/FloatMarker.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Runtime.h"

void FloatMarker::Start() { restY_ = gameObject()->localPosition.y; }

void FloatMarker::Update() {
  // Wrapping at Period keeps the phase small, so float precision holds however long it runs.
  time_ = std::fmod(time_ + Runtime::Current()->time.deltaTime, Period);
  gameObject()->localPosition.y = restY_ + Height * std::sin(time_ / Period * 2 * std::numbers::pi_v<float>);
}
