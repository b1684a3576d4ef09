#pragma once
// The one rule for a text too long for its box, used by every renderer: the text is drawn at the
// largest size, from its own down to a floor, at which its lines fit the box's width and height; if
// even the floor is too big, it wraps inside the box's width at the floor size (a name plate that
// never wraps then takes a second line rather than spilling over its edges). The renderer hands in
// its text layout's measuring calls, so the rule knows no font engine.
#include <functional>
#include <string>
#include <vector>

struct TextMeasure {
  // Lines of text no wider than maxWidth design pixels (maxWidth <= 0: only at line breaks).
  std::function<std::vector<std::string>(const std::string& text, int size, bool bold, float maxWidth)> Layout;
  // Width of one line in design pixels.
  std::function<int(const std::string& line, int size, bool bold)> LineWidth;
  // Height of one line's glyphs in design pixels.
  std::function<int(int size, bool bold)> LineHeight;
};

struct TextBox {
  float width = 0, height = 0;  // design pixels
  int fontSize = 32;            // the size asked for
  int minFontSize = 0;          // the floor; at or above fontSize: never shrinks
  bool bold = false;
  bool wrap = true;           // wraps at the box's width at every size, not only at the floor
  float lineSpacing = 1.25f;  // line top to line top, in font sizes
};

struct FittedText {
  int fontSize = 0;
  std::vector<std::string> lines;
};

namespace TextFit {
// The size and lines to draw text with inside box.
FittedText Fit(const std::string& text, const TextBox& box, const TextMeasure& measure);
// How tall lines laid out at size stand when drawn: line tops lineSpacing sizes apart, the last
// line its own height.
float Height(size_t lines, int size, bool bold, float lineSpacing, const TextMeasure& measure);
}  // namespace TextFit
