/*
 * Converts between design pixels and world units; both directions flip y, because screen y grows
 * downward and world y upward.
 */
#include "platform/Camera.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"

float Camera::PixelsPerUnit() const {
  float h = static_cast<float>(Runtime::Current()->screen.height);
  // The screen height spans twice orthographicSize: 1000 pixels at size 5 give 100 per unit.
  return h / (2 * orthographicSize);
}

Vector3 Camera::ScreenToWorldPoint(Vector2 s) const {
  auto& sc = Runtime::Current()->screen;
  Vector3 c = gameObject()->position();
  float ppu = PixelsPerUnit();
  return {c.x + (s.x - sc.width / 2.f) / ppu, c.y + (sc.height / 2.f - s.y) / ppu, 0};
}

Vector2 Camera::WorldToScreenPoint(Vector3 w) const {
  auto& sc = Runtime::Current()->screen;
  Vector3 c = gameObject()->position();
  float ppu = PixelsPerUnit();
  return {sc.width / 2.f + (w.x - c.x) * ppu, sc.height / 2.f - (w.y - c.y) * ppu};
}
