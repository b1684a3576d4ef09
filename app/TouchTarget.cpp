/*
 * Finds a control's touch area by walking down from its object and, at each press-taking
 * rectangle, back up to see which control a press there would reach. Collect starts with an empty
 * box and grows it around the rectangles that lead to this control.
 */
#include "app/TouchTarget.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/UIElement.h"

namespace TouchTarget {
namespace {
const UIElement* HandlerAbove(const GameObject* o) {
  for (; o; o = o->parent())
    if (const UIElement* c = ControlOn(*o)) return c;
  return nullptr;
}

void Collect(const GameObject& o, const UIElement& control, std::optional<Rect>& box) {
  if (!o.activeInHierarchy()) return;
  for (auto& c : o.components()) {
    auto* e = dynamic_cast<const UIElement*>(c.get());
    if (!e || !e->isActiveAndEnabled() || !e->raycastTarget || !e->rect()) continue;
    // A control nested inside this one keeps its own presses, so its rectangles are left out.
    if (HandlerAbove(&o) != &control) continue;
    const Rect r = e->rect()->WorldRect();
    if (!box) {
      box = r;
      continue;
    }
    const float x0 = std::min(box->x, r.x), y0 = std::min(box->y, r.y);
    const float x1 = std::max(box->x + box->w, r.x + r.w), y1 = std::max(box->y + box->h, r.y + r.h);
    // Rectangles at (0, 0) and (20, 0), each 10 by 10, give a box 30 wide, the gap included.
    box = Rect{x0, y0, x1 - x0, y1 - y0};
  }
  for (auto& ch : o.children())
    if (!ch->destroyed()) Collect(*ch, control, box);
}
}  // namespace

const UIElement* ControlOn(const GameObject& o) {
  for (auto& c : o.components()) {
    auto* e = dynamic_cast<const UIElement*>(c.get());
    if (e && e->isActiveAndEnabled() && e->HandlesClick()) return e;
  }
  return nullptr;
}

std::optional<Rect> HitRect(const UIElement& control) {
  std::optional<Rect> box;
  Collect(*control.gameObject(), control, box);
  return box;
}
}  // namespace TouchTarget
