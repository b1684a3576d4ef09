/*
 * Adds a child rectangle to controls that are too small, growing just the short sides.
 */
#include "ui/TouchArea.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"

void TouchArea::Around(GameObject* control, Vector2 size) {
  if (size.x >= kMinSide && size.y >= kMinSide) return;
  GameObject* o = Runtime::Current()->CreateObject("TouchArea", control);
  // A 100 x 50 control gets 100 x 80.
  o->AddComponent<RectTransform>()->size = {std::max(size.x, kMinSide), std::max(size.y, kMinSide)};
  o->AddComponent<TouchArea>();
}
