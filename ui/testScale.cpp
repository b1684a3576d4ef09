/*
 * Recomputes a uniform scale from world y on each update; y = 1 gives 1.6.
 */
#include "ui/testScale.h"

#include "platform/GameObject.h"

void testScale::Update() {
  const float s = (gameObject()->position().y + 0.2f) * 0.5f + 1;
  gameObject()->localScale = {s, s, s};
}
