#include "work/WalkTarget.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"

Vector3 PickWalkTarget(GameObject* walker, Vector2 rangeX, Vector2 rangeY) {
  IRandom& rnd = Runtime::Current()->random();
  const float x = rnd.Range(rangeX.x, rangeX.y);
  const float y = rnd.Range(rangeY.x, rangeY.y);
  walker->localScale = {x > walker->position().x ? 1.f : -1.f, 1, 1};
  return {x, y, y / 10};
}
