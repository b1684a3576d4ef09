/*
 * Feeds taps and drags to the Runtime as pointer calls, running the caller's frame after each
 * release and each drag step.
 */
#include "app/Gesture.h"

#include <algorithm>

#include "platform/Runtime.h"

namespace Gesture {
void Tap(Runtime& rt, Vector2 at, const std::function<void()>& frame) {
  rt.PointerDown(at);
  rt.PointerUp(at);
  frame();
}

void Drag(Runtime& rt, Vector2 from, Vector2 to, int frames, const std::function<void()>& frame) {
  const int n = std::max(1, frames);
  rt.PointerDown(from);
  for (int i = 1; i <= n; ++i) {
    // With n = 4 the moves land at 0.25, 0.5, 0.75 and 1 of the way.
    rt.PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(n)));
    frame();
  }
  rt.PointerUp(to);
  frame();
}
}  // namespace Gesture
