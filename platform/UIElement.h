#pragma once
// Base of UI components that draw or take presses. A press goes to the topmost UI element whose
// raycastTarget is set and whose rectangle holds the point; then up the parents to the first
// element that handles clicks (a button, toggle or text field).
#include "platform/Component.h"
#include "platform/RectTransform.h"

class UIElement : public Component {
 public:
  bool raycastTarget = false;
  virtual bool HandlesClick() const { return false; }
  virtual void OnPress() {}
  virtual void OnClick() {}
  RectTransform* rect() const;
};
