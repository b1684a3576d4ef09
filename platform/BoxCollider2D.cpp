/*
 * Tests a world point against the scaled box, edges included.
 */
#include "platform/BoxCollider2D.h"

#include <cmath>

#include "platform/GameObject.h"

bool BoxCollider2D::Contains(Vector2 world) const {
  Vector3 p = gameObject()->position();
  Vector3 s = gameObject()->lossyScale();
  float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
  // A negative x scale mirrors the offset: 1 at scale -2 moves the centre 2 left.
  float cx = p.x + offset.x * s.x, cy = p.y + offset.y * std::fabs(s.y);
  return std::fabs(world.x - cx) <= w / 2 && std::fabs(world.y - cy) <= h / 2;
}
