#pragma once
// The order the UI is drawn in, bottom to top, which is also the order presses are tested in (the
// last element hit is the one on top): canvases by sorting order (ties in hierarchy order), each in
// hierarchy order, parents before children. A canvas inside a canvas is drawn in its own sorting
// slot, once, not again as part of its parent. The children of a RectMask2D are clipped to its
// rectangle.
#include <functional>
#include <utility>
#include <vector>

#include "platform/RectTransform.h"

class GameObject;
class Runtime;

namespace UIOrder {
struct Visitor {
  // Every active UI object, with the rectangle its drawing and presses are clipped to (null: none).
  std::function<void(GameObject* object, const Rect* clip)> object;
  // The clip rectangle changed before the next object (null: no clipping from here on).
  std::function<void(const Rect* clip)> clipChanged;
};
void Walk(const Runtime& rt, const Visitor& visitor);
// The same from the live canvases (sorting order, object) a walk of the tree already found, in
// hierarchy order; sorts them.
using Canvases = std::vector<std::pair<int, GameObject*>>;
void Walk(Canvases& canvases, const Visitor& visitor);
}  // namespace UIOrder
