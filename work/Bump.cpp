/*
 * Scales from the size stored in Awake, not the current one, so replays midway do not add up.
 */
#include "work/Bump.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Runtime.h"

void Bump::Awake() { rest_ = gameObject()->localScale; }

void Bump::Play() {
  elapsed_ = 0;
  playing_ = true;
}

void Bump::Update() {
  if (!playing_) return;
  elapsed_ += Runtime::Current()->time.deltaTime;
  const float t = elapsed_ >= Duration ? 1.f : elapsed_ / Duration;
  // Half a sine wave: 1.15 times the rest size midway by default.
  const float swell = 1 + Amount * std::sin(t * std::numbers::pi_v<float>);
  gameObject()->localScale = {rest_.x * swell, rest_.y * swell, rest_.z};
  if (t >= 1) playing_ = false;
}
