#pragma once
// The pointer gestures a headless script and the monkey play, each followed by the frame that sees
// it: a tap (down and up on one point) and a drag (down, moved in equal steps, one a frame, up).
#include <functional>

#include "platform/Vec.h"

class Runtime;

namespace Gesture {
void Tap(Runtime& rt, Vector2 at, const std::function<void()>& frame);
// frames below 1 count as 1.
void Drag(Runtime& rt, Vector2 from, Vector2 to, int frames, const std::function<void()>& frame);
}  // namespace Gesture
