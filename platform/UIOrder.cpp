/*
 * Walks the canvases in sorting order and each one's object tree depth first, calling the visitor
 * for every object before its children. A walker carries the current clip rectangle down the tree:
 * a mask narrows it for its children and puts the outer one back afterwards.
 */
#include "platform/UIOrder.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/Canvas.h"
#include "platform/RectMask2D.h"
#include "platform/Runtime.h"

namespace {
bool IsCanvas(const GameObject* o) {
  auto* c = o->GetComponent<Canvas>();
  return c && c->enabled();
}

// Spans 0..100 and 80..130 overlap in 80..100, width 20; rectangles that do not meet give a zero
// size, never a negative one.
Rect Overlap(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

struct Walker {
  const UIOrder::Visitor& v;
  std::optional<Rect> clip;

  // The pointer handed out refers to the walker's own clip, which the next change overwrites, so a
  // visitor that needs it later must copy the rectangle.
  void SetClip(const std::optional<Rect>& c) {
    clip = c;
    if (v.clipChanged) v.clipChanged(clip ? &*clip : nullptr);
  }

  void Node(GameObject* o, bool root) {
    if (!o->activeSelf() || o->destroyed()) return;
    if (!root && IsCanvas(o)) return;  // drawn in its own sorting slot
    // The object is visited before its own mask applies, so a mask clips its children but not
    // itself.
    v.object(o, clip ? &*clip : nullptr);
    if (o->children().empty()) return;
    auto* mask = o->GetComponent<RectMask2D>();
    auto* rect = mask && mask->enabled() ? o->GetComponent<RectTransform>() : nullptr;
    std::optional<Rect> outer = clip;
    if (rect) SetClip(clip ? Overlap(*clip, rect->WorldRect()) : rect->WorldRect());
    for (size_t i = 0; i < o->children().size(); ++i) Node(o->children()[i].get(), false);
    if (rect) SetClip(outer);
  }
};
}  // namespace

namespace UIOrder {
void Walk(const Runtime& rt, const Visitor& visitor) {
  Canvases canvases;
  rt.ForEachLive([&](Component* c) {
    if (auto* cv = dynamic_cast<Canvas*>(c)) canvases.push_back({cv->sortingOrder, c->gameObject()});
  });
  Walk(canvases, visitor);
}

void Walk(Canvases& canvases, const Visitor& visitor) {
  // The sort must be stable: canvases with equal sorting order keep their hierarchy order.
  std::stable_sort(canvases.begin(), canvases.end(), [](auto& a, auto& b) { return a.first < b.first; });
  Walker w{visitor, std::nullopt};
  for (auto& [order, root] : canvases) w.Node(root, true);
}
}  // namespace UIOrder
