#pragma once
// Where a walker in the shop heads next: a random point of its walk area (x, y uniform in the
// ranges, z = y / 10 so lower walkers stand in front), turning it to face that way.
#include "platform/Vec.h"

class GameObject;

Vector3 PickWalkTarget(GameObject* walker, Vector2 rangeX, Vector2 rangeY);

// One frame of the shop's eased walk: each frame covers a growing share (moveValue += speed /
// distance) of the way left, so a walker starts slowly, speeds up and settles. Returns true on
// arrival, with moveValue back at 0. A walker already at its target arrives at once.
bool StepTowards(GameObject* walker, Vector3 target, float speed, float& moveValue);
