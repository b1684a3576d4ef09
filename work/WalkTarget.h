#pragma once
// Where a walker in the shop heads next: a random point of its walk area (x, y uniform in the
// ranges, z = y / 10 so lower walkers stand in front), turning it to face that way.
#include "platform/Vec.h"

class GameObject;

Vector3 PickWalkTarget(GameObject* walker, Vector2 rangeX, Vector2 rangeY);
