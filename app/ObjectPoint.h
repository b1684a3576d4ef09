#pragma once
// Where a tap on an object lands, in canvas pixels: the centre of a UI element's rectangle, or a
// world object's body as the main camera shows it. Scripts and the browser test tap objects by name.
#include "platform/Vec.h"

class GameObject;
class Runtime;

namespace ObjectPoint {
// False when the object is in the world and there is no camera to see it.
bool Of(Runtime& rt, GameObject* object, Vector2& at);
}  // namespace ObjectPoint
