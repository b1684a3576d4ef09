#include "platform/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"

namespace {
// How far the content may move, in design pixels: [down-most upward shift, up-most downward shift].
struct Room {
  float up = 0, down = 0;  // both >= 0
  float scrollable = 0;    // content height beyond the viewport's
};

Room RoomFor(const RectTransform* view, const RectTransform* content) {
  Rect v = view->WorldRect(), c = content->WorldRect();
  Room r;
  r.scrollable = c.h - v.h;
  if (r.scrollable <= 0) return r;
  r.up = std::max(0.f, (c.y + c.h) - (v.y + v.h));  // content bottom below the viewport's bottom
  r.down = std::max(0.f, v.y - c.y);                // content top above the viewport's top
  return r;
}
}  // namespace

// The content is set after the component is added, so it is asked for at the start.
void ScrollRect::Start() {
  Require({{content, "content RectTransform"}, {gameObject()->GetComponent<RectTransform>(), "RectTransform"}});
}

float ScrollRect::MoveBy(float dy) {
  auto* view = gameObject()->GetComponent<RectTransform>();
  if (!content || !view || dy == 0) return 0;
  Room room = RoomFor(view, content);
  if (room.scrollable <= 0) return 0;
  dy = std::clamp(dy, -room.up, room.down);
  GameObject* o = content->gameObject();
  Vector3 p = o->position();
  o->SetPosition({p.x, p.y + dy, p.z});
  return dy;
}

float ScrollRect::verticalNormalizedPosition() const {
  auto* view = gameObject()->GetComponent<RectTransform>();
  if (!content || !view) return 1;
  Room room = RoomFor(view, content);
  return room.scrollable <= 0 ? 1 : std::clamp(1 - room.down / room.scrollable, 0.f, 1.f);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  auto* view = gameObject()->GetComponent<RectTransform>();
  if (!content || !view) return;
  Room room = RoomFor(view, content);
  if (room.scrollable <= 0) return;
  float wantDown = (1 - std::clamp(value, 0.f, 1.f)) * room.scrollable;
  MoveBy(room.down - wantDown);
  velocity = 0;
}

void ScrollRect::OnBeginDrag(Vector2) {
  dragging_ = true;
  velocity = 0;
  draggedThisFrame_ = 0;
}

void ScrollRect::OnDrag(Vector2 delta) { draggedThisFrame_ += MoveBy(delta.y); }

void ScrollRect::OnEndDrag(Vector2) {
  dragging_ = false;
  if (!inertia) velocity = 0;
}

void ScrollRect::Update() {
  float dt = Runtime::Current()->time.deltaTime;
  if (dt <= 0) return;
  if (dragging_) {
    // The speed the content glides on with is the drag's, smoothed over the last few frames.
    float now = draggedThisFrame_ / dt;
    velocity += (now - velocity) * std::min(1.f, dt * 10);
    draggedThisFrame_ = 0;
    return;
  }
  if (velocity == 0) return;
  float wanted = velocity * dt;
  float moved = MoveBy(wanted);
  velocity *= std::pow(decelerationRate, dt);
  // At an end, or too slow to see: stop.
  if (std::fabs(moved) < std::fabs(wanted) * 0.5f || std::fabs(velocity) < 1) velocity = 0;
}
