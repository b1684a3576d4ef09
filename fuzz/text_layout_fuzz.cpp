// Any bytes as a text laid out in a box: the characters, the line-break opportunities, the lines
// and the typing of them, read the way every backend draws a text.
//
// Input: two bytes of box width (0 to 1023 pixels; 0 leaves the text unwrapped), one of font size,
// then the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzWorld.h"
#include "platform/DrawList.h"
#include "platform/Grapheme.h"
#include "platform/LineBreak.h"
#include "platform/Utf8.h"
#include "platform/soft/FontSet.h"
#include "platform/soft/TextLayout.h"

namespace {
FontSet& Fonts() {
  static FontSet fonts(FontFiles::Installed());
  return fonts;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const int width = ((data[0] << 8) | data[1]) & 1023, fontSize = 8 + data[2] % 64;
  const std::string text(reinterpret_cast<const char*>(data) + 3, size - 3);

  const auto ends = Grapheme::Ends(text);
  for (size_t i = 0; i < ends.size(); ++i)
    Require(ends[i] > (i ? ends[i - 1] : 0) && ends[i] <= text.size(), "character ends out of order");
  Require(text.empty() || ends.back() == text.size(), "the last character does not end the text");
  const auto breaks = LineBreak::Opportunities(Utf8::Decode(text));
  Require(breaks.empty() || breaks[0] == LineBreak::Break::Prohibited, "a break before the first character");

  TextLayout layout(Fonts());
  const auto lines = layout.Layout(text, fontSize, false, static_cast<float>(width));
  Require(!lines.empty(), "no line");
  for (const auto& line : lines) {
    // Only a single character wider than the box may stand past its edge.
    if (width > 0 && layout.LineWidth(line, fontSize, false) > width)
      Require(Grapheme::Count(line) == 1, "a line of " + std::to_string(Grapheme::Count(line)) + " characters is " +
                                              std::to_string(layout.LineWidth(line, fontSize, false)) +
                                              " wide in a box of " + std::to_string(width));
    Require(text.find(line) != std::string::npos, "a line that is not a piece of the text");
  }

  // Typing: each shown start is drawn where the whole text puts it.
  TextDraw t{
      text, {0, 0, static_cast<float>(width), 400}, fontSize, false, width > 0, 1.25f, TextAnchor::UpperLeft, {}, {},
      {}};
  const auto whole = layout.Arrange(t);
  for (size_t i = 0; i < ends.size(); i += 1 + ends.size() / 16) {
    t.shown = ends[i];
    const auto typed = layout.Arrange(t);
    Require(typed.size() <= whole.size(), "typing shows more lines than the whole text");
    for (size_t k = 0; k < typed.size(); ++k)
      Require(typed[k].y == whole[k].y && whole[k].text.compare(0, typed[k].text.size(), typed[k].text) == 0,
              "a typed line moves");
  }
  return 0;
}
