#pragma once
// The game's text field typed through the page's <input> element, so phone keyboards and input
// methods (Chinese composition) work as in any web form. While a field is on screen the element
// lies over it; the browser focuses it on a tap, and its text becomes the field's text each frame
// (the field's own rules apply: the length limit, no control characters).
class InputField;
class Runtime;

class WebTextField {
 public:
  void Sync(Runtime& rt);

 private:
  InputField* shown_ = nullptr;
};
