#pragma once
// A UI text: UTF-8, size in design pixels, colour, alignment, wrapping inside its rectangle.
// Outline and Shadow components on the same object add their effects. The fitting rule is TextFit's.
#include <string>

#include "platform/UIElement.h"

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public UIElement {
 public:
  COMPONENT(Text)
  std::string text;
  // While a line types out, the whole line that text is the start of: the text is laid out as
  // the whole and only its start drawn, so a word never jumps to the next line as it is typed.
  // Empty (or not a line text starts) for a text shown whole.
  std::string typingWhole;
  int fontSize = 32;
  Color color{0.2f, 0.15f, 0.1f, 1};
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  float lineSpacing = 1.25f;
  bool bold = false;
  // Shrinks a text too long for its rectangle, down to resizeTextMinSize, then wraps it inside.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 16;
  // Bytes [underlineFrom, underlineTo) of text are drawn underlined: an input method's composition,
  // which must not look like committed text.
  int underlineFrom = 0, underlineTo = 0;
};
