/*
 * Picks walk targets and steps walkers towards them; the caller keeps moveValue between frames and
 * starts it at 0.
 */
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

bool StepTowards(GameObject* walker, Vector3 target, float speed, float& moveValue) {
  const Vector3 at = walker->position();
  const float d = Vector3::Distance(at, target);
  // At distance 2 and speed 0.15 the first frame covers 0.075 of the way; zero distance skips the
  // division and arrives.
  moveValue = d > 0 ? moveValue + speed / d : 1;
  walker->SetPosition(Vector3::Lerp(at, target, moveValue));
  if (moveValue < 1) return false;
  moveValue = 0;
  return true;
}
