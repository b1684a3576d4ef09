#pragma once
// Scrolls a content rectangle up and down inside the rectangle of this object (the viewport): the
// content follows a drag, glides on after the finger lets go and slows to a stop, and never leaves
// a gap at the viewport's top or bottom. Content no taller than the viewport stays where it is.
// Clipping the content to the viewport is RectMask2D's work.
#include "platform/Component.h"

class RectTransform;

class ScrollRect : public Component {
 public:
  COMPONENT(ScrollRect)
  RectTransform* content = nullptr;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the gliding speed left after one second
  float velocity = 0;               // design pixels per second, positive moves the content down

  // 1 with the content's top at the viewport's top, 0 with its bottom at the viewport's bottom.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);

  void Start() override;
  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(Vector2 screen) override;
  void OnDrag(Vector2 delta) override;
  void OnEndDrag(Vector2 screen) override;
  void Update() override;

 private:
  // Moves the content by dy design pixels, as far as it may go; returns the distance moved.
  float MoveBy(float dy);
  bool dragging_ = false;
  float draggedThisFrame_ = 0;
};
