#include "platform/RectTransform.h"

#include <cmath>

#include "platform/GameObject.h"

Rect RectTransform::WorldRect() const {
  Vector3 p = gameObject()->position();
  Vector3 s = gameObject()->lossyScale();
  float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
  return {p.x - w / 2, p.y - h / 2, w, h};
}
