/*
 * Computes UI rectangles and keeps anchored ones tied to their parent. SetAnchors and AnchorFrom
 * store the anchor fields and end in Apply, which resolves them against ParentSize, writes local
 * position and size, and goes on to the anchored children. For an anchored rectangle size is
 * therefore a result, overwritten at each Apply.
 */
#include "platform/RectTransform.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Runtime.h"

Rect RectTransform::WorldRect() const {
  Vector3 p = gameObject()->position();
  Vector3 s = gameObject()->lossyScale();
  // The absolute scale keeps width and height positive for an object mirrored by a negative scale.
  float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
  return {p.x - w / 2, p.y - h / 2, w, h};
}

// A bar across the top of a 720 x 1280 parent has anchors (0, 0) to (1, 0), pivot (0.5, 0),
// sizeDelta (0, 100) and no offset. Its span is (720, 0), its size (720, 100), its pivot lies at
// (360, 0) and its centre at (360, 50), returned as (0, -590) from the parent's centre.
RectTransform::Placement RectTransform::Resolve(Vector2 parentSize) const {
  const Vector2 span{(anchorMax.x - anchorMin.x) * parentSize.x, (anchorMax.y - anchorMin.y) * parentSize.y};
  const Vector2 sized{span.x + sizeDelta.x, span.y + sizeDelta.y};
  // The reference point lies between the anchors as the pivot lies in the rectangle.
  const Vector2 ref{(anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * parentSize.x,
                    (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * parentSize.y};
  const Vector2 pivotAt{ref.x + anchoredPosition.x, ref.y + anchoredPosition.y};
  const Vector2 center{pivotAt.x + (0.5f - pivot.x) * sized.x, pivotAt.y + (0.5f - pivot.y) * sized.y};
  return {{center.x - parentSize.x / 2, center.y - parentSize.y / 2}, sized};
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max, Vector2 pivotAt, Vector2 position, Vector2 delta) {
  anchored = true;
  anchorMin = min;
  anchorMax = max;
  pivot = pivotAt;
  anchoredPosition = position;
  sizeDelta = delta;
  Apply();
}

void RectTransform::AnchorFrom(Vector2 min, Vector2 max, Vector2 designParentSize) {
  const Vector3 at = gameObject()->localPosition;
  const Vector2 span{(max.x - min.x) * designParentSize.x, (max.y - min.y) * designParentSize.y};
  const Vector2 half{0.5f, 0.5f};
  // With the pivot at the centre, the centre is the pivot: its distance from the reference point
  // in the design parent is what the anchors keep.
  const Vector2 ref{(min.x + (max.x - min.x) * half.x) * designParentSize.x,
                    (min.y + (max.y - min.y) * half.y) * designParentSize.y};
  const Vector2 fromTopLeft{at.x + designParentSize.x / 2, at.y + designParentSize.y / 2};
  // A 100 x 100 box at (310, -590), anchored to the top right of 720 x 1280, gets the offset (-50,
  // 50), so in a parent 800 wide its centre is still 50 from the right edge.
  SetAnchors(min, max, half, {fromTopLeft.x - ref.x, fromTopLeft.y - ref.y}, {size.x - span.x, size.y - span.y});
}

Vector2 RectTransform::ParentSize() const {
  if (GameObject* p = gameObject()->parent())
    if (auto* r = p->GetComponent<RectTransform>()) return r->size;
  const ScreenSettings& s = Runtime::Current()->screen;
  return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

void RectTransform::Apply() {
  if (anchored) {
    Placement p = Resolve(ParentSize());
    gameObject()->localPosition.x = p.center.x;
    gameObject()->localPosition.y = p.center.y;
    size = p.size;
  }
  // Children without anchors are not entered, as their size does not depend on this one.
  for (auto& child : gameObject()->children())
    if (auto* r = child->GetComponent<RectTransform>(); r && r->anchored) r->Apply();
}
