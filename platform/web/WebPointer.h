#pragma once
// Touch and mouse on the page as the game's one pointer, in canvas pixels. Events arrive from the
// browser between frames (Emscripten's html5 callbacks) and wait here until the frame's input pump.
// The first finger down is the pointer until it lifts; other fingers, and the mouse meanwhile, are
// ignored. Touches are not turned into mouse events by the browser (their default is prevented).
#include <vector>

#include "platform/Vec.h"

class Runtime;

class WebPointer {
 public:
  enum class Kind { Down, Move, Up };
  struct Event {
    Kind kind;
    Vector2 at;  // canvas pixels
  };
  // Listens on the canvas (touches, mouse presses) and the window (mouse moves and releases that
  // leave the canvas).
  void Listen();
  // Hands what arrived to the runtime, in order.
  void Deliver(Runtime& rt);

  // From the browser's callbacks; client coordinates in CSS pixels.
  void Touch(int type, long id, long clientX, long clientY);
  void Mouse(int type, int button, long clientX, long clientY);

 private:
  void Push(Kind kind, long clientX, long clientY);
  std::vector<Event> events_;
  bool touching_ = false;
  long touchId_ = 0;
  bool mouseDown_ = false;
};
