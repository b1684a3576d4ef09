// The runtime's input dispatch: presses, drags and clicks to the UI element or world collider under
// the pointer, typing to the focused field, and the host's focus and quit notifications. The
// lifecycle (scenes, objects, the frame loop) is in Runtime.cpp.

#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/InputField.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"
#include "platform/UIElement.h"
#include "platform/UIOrder.h"

UIElement* Runtime::HitUI(Vector2 p) const {
  // In drawing order, so the last element hit is the one drawn on top; masks cut presses as they cut
  // the drawing.
  UIElement* top = nullptr;
  UIOrder::Visitor hit;
  hit.object = [&](GameObject* o, const Rect* clip) {
    if (clip && !clip->Contains(p)) return;
    for (auto& c : o->components()) {
      auto* e = dynamic_cast<UIElement*>(c.get());
      if (!e || !e->isActiveAndEnabled() || !e->raycastTarget) continue;
      RectTransform* r = e->rect();
      if (r && r->WorldRect().Contains(p)) top = e;
    }
  };
  UIOrder::Walk(*this, hit);
  if (!top) return nullptr;
  for (GameObject* o = top->gameObject(); o; o = o->parent())
    for (auto& c : o->components()) {
      auto* e = dynamic_cast<UIElement*>(c.get());
      if (e && e->isActiveAndEnabled() && e->HandlesClick()) return e;
    }
  return top;  // blocks the press without handling it
}

void Runtime::PointerDown(Vector2 p) {
  input.pointer = p;
  input.pointerDown = true;
  ++input.presses;
  pressPoint_ = lastPoint_ = p;
  pressed_ = nullptr;
  dragTarget_ = nullptr;
  dragging_ = false;
  if (UIElement* e = HitUI(p)) {
    if (focusedField && focusedField != e) focusedField = nullptr;
    pressed_ = e;
    e->OnPress();
    DeliverPointer(e->gameObject(), &Component::OnPointerDown, p);
    return;
  }
  focusedField = nullptr;
  Camera* cam = mainCamera();
  if (!cam) return;
  Vector3 w = cam->ScreenToWorldPoint(p);
  // The collider drawn on top wins: higher sorting order, then nearer (smaller z).
  BoxCollider2D* best = nullptr;
  int bestOrder = 0;
  float bestZ = 0;
  ForEachLive([&](Component* c) {
    auto* box = dynamic_cast<BoxCollider2D*>(c);
    if (!box || !box->Contains({w.x, w.y})) return;
    auto* sr = box->gameObject()->GetComponent<SpriteRenderer>();
    int order = sr ? sr->sortingOrder : -1000000;
    float z = box->gameObject()->position().z;
    if (!best || order > bestOrder || (order == bestOrder && z < bestZ)) {
      best = box;
      bestOrder = order;
      bestZ = z;
    }
  });
  if (best) DeliverPointer(best->gameObject(), &Component::OnPointerDown, p);
}

void Runtime::DeliverPointer(GameObject* o, void (Component::*hook)(Vector2), Vector2 p) {
  std::vector<Component*> comps;
  for (auto& c : o->components()) comps.push_back(c.get());
  for (Component* c : comps)
    if (c->isActiveAndEnabled()) (c->*hook)(p);
}

Component* Runtime::DragHandlerFor(GameObject* o) const {
  for (; o; o = o->parent())
    for (auto& c : o->components())
      if (c->isActiveAndEnabled() && c->HandlesDrag()) return c.get();
  return nullptr;
}

void Runtime::PointerMove(Vector2 p) {
  Vector2 delta = p - lastPoint_;
  lastPoint_ = p;
  input.pointer = p;
  if (!input.pointerDown) return;
  if (!dragging_) {
    Vector2 d = p - pressPoint_;
    if (!pressed_ || d.x * d.x + d.y * d.y < kDragThreshold * kDragThreshold) return;
    dragTarget_ = DragHandlerFor(pressed_->gameObject());
    if (!dragTarget_) return;  // nothing takes drags: the press may still end in a click
    // The press has become a drag: the pressed element lets go and will not be clicked.
    dragging_ = true;
    UIElement* e = pressed_;
    pressed_ = nullptr;
    if (e->isActiveAndEnabled()) DeliverPointer(e->gameObject(), &Component::OnPointerUp, p);
    if (!dragTarget_ || !dragTarget_->isActiveAndEnabled()) return;
    dragTarget_->OnBeginDrag(pressPoint_);
    delta = d;  // the whole way from the press, so what is dragged stays under the finger
  }
  if (dragTarget_ && dragTarget_->isActiveAndEnabled()) dragTarget_->OnDrag(delta);
}

void Runtime::PointerUp(Vector2 p) {
  if (input.pointerDown && !(p == lastPoint_)) PointerMove(p);
  input.pointer = p;
  input.pointerDown = false;
  UIElement* e = pressed_;
  pressed_ = nullptr;
  if (dragging_) {
    dragging_ = false;
    Component* target = dragTarget_;
    dragTarget_ = nullptr;
    if (target && target->isActiveAndEnabled()) target->OnEndDrag(p);
    return;
  }
  if (!e || !e->isActiveAndEnabled()) return;
  GameObject* o = e->gameObject();
  DeliverPointer(o, &Component::OnPointerUp, p);
  // A release that a press there would lead to the same control is a click: over the control's
  // own art or over a see-through touch area below it that reaches past the art.
  if (!e->isActiveAndEnabled() || HitUI(p) != e) return;
  e->OnClick();
  DeliverPointer(o, &Component::OnPointerClick, p);
}

void Runtime::TextInput(const std::string& utf8) {
  if (auto* f = dynamic_cast<InputField*>(focusedField)) f->Insert(utf8);
}

void Runtime::TextEditing(const std::string& utf8) {
  if (auto* f = dynamic_cast<InputField*>(focusedField)) f->SetComposition(utf8);
}

void Runtime::KeyBackspace() {
  if (auto* f = dynamic_cast<InputField*>(focusedField)) f->Backspace();
}

void Runtime::Focus(bool focus) {
  std::vector<Component*> live;
  ForEachLive([&](Component* c) { live.push_back(c); });
  for (Component* c : live)
    if (c->isActiveAndEnabled()) c->OnApplicationFocus(focus);
}

void Runtime::Quit() {
  std::vector<Component*> live;
  ForEachLive([&](Component* c) { live.push_back(c); });
  for (Component* c : live)
    if (c->isActiveAndEnabled()) c->OnApplicationQuit();
  quitRequested = true;
}
