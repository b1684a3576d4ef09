#pragma once
// Where a press reaches a control. A press lands on the topmost element that takes presses and goes
// up to the first control above it (a button, toggle or text field), so a control's touch area is
// every press-taking rectangle below it that leads to it, its own included: art smaller than a
// finger gets a larger see-through area that way.
#include <optional>

#include "platform/RectTransform.h"

class UIElement;
class GameObject;

namespace TouchTarget {
// The control on object o (a click handler), or null.
const UIElement* ControlOn(const GameObject& o);
// The bounds of the rectangles that lead presses to control (canvas units), none when nothing does.
std::optional<Rect> HitRect(const UIElement& control);
}  // namespace TouchTarget
