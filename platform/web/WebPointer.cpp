#include "platform/web/WebPointer.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/Runtime.h"

namespace {
// Where the canvas sits on the page and how large it is drawn (CSS pixels), and its own size.
EM_JS(void, web_canvas_box, (double* box), {
  const c = Module.canvas;
  const r = c.getBoundingClientRect();
  HEAPF64.set([ r.left, r.top, r.width, r.height, c.width, c.height ], box >> 3);
});

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (t.isChanged) static_cast<WebPointer*>(self)->Touch(type, t.identifier, t.clientX, t.clientY);
  }
  return EM_TRUE;  // no scrolling, zooming or mouse events made from the touch
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
  static_cast<WebPointer*>(self)->Mouse(type, e->button, e->clientX, e->clientY);
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}
}  // namespace

void WebPointer::Listen() {
  // A touch's later events go to the element it started on, so the canvas hears all of its own;
  // listening there alone leaves other elements' touches (the name field's) to the browser.
  emscripten_set_touchstart_callback("#canvas", this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback("#canvas", this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback("#canvas", this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback("#canvas", this, EM_TRUE, OnTouch);
  emscripten_set_mousedown_callback("#canvas", this, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
}

void WebPointer::Touch(int type, long id, long clientX, long clientY) {
  if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
    if (touching_ || mouseDown_) return;
    touching_ = true;
    touchId_ = id;
    Push(Kind::Down, clientX, clientY);
    return;
  }
  if (!touching_ || id != touchId_) return;
  if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
    Push(Kind::Move, clientX, clientY);
  } else {
    touching_ = false;
    Push(Kind::Up, clientX, clientY);
  }
}

void WebPointer::Mouse(int type, int button, long clientX, long clientY) {
  if (touching_) return;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && button == 0 && !mouseDown_) {
    mouseDown_ = true;
    Push(Kind::Down, clientX, clientY);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    Push(Kind::Move, clientX, clientY);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && button == 0 && mouseDown_) {
    mouseDown_ = false;
    Push(Kind::Up, clientX, clientY);
  }
}

void WebPointer::Push(Kind kind, long clientX, long clientY) {
  double box[6];
  web_canvas_box(box);
  if (box[2] <= 0 || box[3] <= 0) return;
  const float x = static_cast<float>((static_cast<double>(clientX) - box[0]) * box[4] / box[2]);
  const float y = static_cast<float>((static_cast<double>(clientY) - box[1]) * box[5] / box[3]);
  // Moves of a mouse that is not pressed only matter as the latest position.
  if (kind == Kind::Move && !events_.empty() && events_.back().kind == Kind::Move) events_.pop_back();
  events_.push_back({kind, {x, y}});
}

void WebPointer::Deliver(Runtime& rt) {
  for (const Event& e : events_) {
    if (e.kind == Kind::Down)
      rt.PointerDown(e.at);
    else if (e.kind == Kind::Move)
      rt.PointerMove(e.at);
    else
      rt.PointerUp(e.at);
  }
  events_.clear();
}
