#pragma once
// Size of a UI object in canvas units. The object's position is the rectangle's centre (canvas
// units, origin top-left, y down); children are placed relative to it.
//
// Anchors tie a rectangle to its parent's rectangle, so a page laid out for the 720 x 1280 canvas
// still reaches the edges of a taller or wider one. The anchor fractions run over the parent from
// its left (x 0) to its right (x 1) and, like every UI coordinate here, from its top (y 0) to its
// bottom (y 1). With both anchors at one point the rectangle keeps its size and its distance to
// that point; with anchors apart it grows with the parent. The pivot is the point of the rectangle
// (same fractions) that anchoredPosition places. A rectangle without anchors (the default) keeps
// the position and size it was given.
#include "platform/Component.h"

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // top-left corner and size
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
 public:
  COMPONENT(RectTransform)
  Vector2 size{100, 100};
  Rect WorldRect() const;  // scaled by the object's scale

  // Anchoring (used only once SetAnchors has been called).
  bool anchored = false;
  Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};  // the pivot's offset from the anchors' reference point
  Vector2 sizeDelta{};         // the size less the anchors' span

  // Where a rectangle with these anchors lies in a parent of parentSize: its centre relative to the
  // parent's centre, and its size.
  struct Placement {
    Vector2 center, size;
  };
  Placement Resolve(Vector2 parentSize) const;
  // Anchors the rectangle and places it in its parent (and its anchored children in it).
  void SetAnchors(Vector2 min, Vector2 max, Vector2 pivotAt, Vector2 position, Vector2 delta);
  // Keeps the rectangle where it is now in a parent of designParentSize, held by the given anchors
  // from here on: the layout a builder wrote for the design canvas, kept to the parent's edges.
  void AnchorFrom(Vector2 min, Vector2 max, Vector2 designParentSize);
  // Places the rectangle again in its parent as its anchors say; then its children, whose parent
  // may have changed size.
  void Apply();
  // The size of the rectangle the object's parent gives it; the canvas when it has none.
  Vector2 ParentSize() const;
};
