// The fitting rule on a font whose every character is one size wide and one size tall, so each
// case can be worked out by hand.
#include <gtest/gtest.h>

#include "platform/TextFit.h"
#include "platform/Utf8.h"

namespace {
size_t Characters(const std::string& s) { return Utf8::Decode(s).size(); }

// Breaks after as many whole characters as fit; counts how often it was asked.
struct SquareFont {
  int layouts = 0;
  TextMeasure Measure() {
    return {[this](const std::string& text, int size, bool, float maxWidth) {
              ++layouts;
              std::vector<std::string> lines{""};
              for (size_t i = 0; i < text.size();) {
                const size_t len = Utf8::Next(text, i).length;
                if (maxWidth > 0 && !lines.back().empty() &&
                    static_cast<float>((Characters(lines.back()) + 1) * size) > maxWidth)
                  lines.emplace_back();
                lines.back() += text.substr(i, len);
                i += len;
              }
              return lines;
            },
            [](const std::string& line, int size, bool) { return static_cast<int>(Characters(line)) * size; },
            [](int size, bool) { return size; }};
  }
};

TEST(TextFit, ShrinksToTheLargestSizeThatFitsThenWrapsAtTheFloor) {
  struct Case {
    const char* what;
    const char* text;
    TextBox box;
    int size;
    size_t lines;
  } cases[] = {
      // A plate 260 wide, one line high, never wrapping: 30 fits 8 characters.
      {"short name stays", "【阿明星】", {260, 70, 30, 16, false, false, 1.25f}, 30, 1},
      {"8 fill the plate", "【一二三四五六】", {260, 70, 30, 16, false, false, 1.25f}, 30, 1},
      // 12 characters: 260 / 12 = 21.
      {"10-character name shrinks", "【一二三四五六七八九十】", {260, 70, 30, 16, false, false, 1.25f}, 21, 1},
      // 20 characters need 13 px, under the floor: two lines of 16 px (16 + 20 = 36 high).
      {"past the floor it wraps",
       "一二三四五六七八九十一二三四五六七八九十",
       {260, 70, 30, 16, false, false, 1.25f},
       16,
       2},
      // A wrapping caption 580 x 90 at 30: two lines (30 * 1.25 + 30 = 67.5) hold 38 characters.
      {"two caption lines fit",
       "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八",
       {580, 90, 30, 16, false, true, 1.25f},
       30,
       2},
      // 40 characters: at 29, 20 a line, two lines 65.25 high.
      {"third caption line shrinks",
       "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十",
       {580, 90, 30, 16, false, true, 1.25f},
       29,
       2},
      {"no floor: kept as asked", "【一二三四五六七八九十】", {260, 70, 30, 30, false, false, 1.25f}, 30, 2},
      {"empty text", "", {260, 70, 30, 16, false, false, 1.25f}, 30, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SquareFont font;
    FittedText f = TextFit::Fit(c.text, c.box, font.Measure());
    EXPECT_EQ(f.fontSize, c.size);
    EXPECT_EQ(f.lines.size(), c.lines);
    std::string joined;
    for (auto& l : f.lines) joined += l;
    EXPECT_EQ(joined, c.text);  // nothing cut off
    if (f.fontSize > c.box.minFontSize) {
      EXPECT_LE(TextFit::Height(f.lines.size(), f.fontSize, false, c.box.lineSpacing, font.Measure()), c.box.height);
      for (auto& l : f.lines) EXPECT_LE(static_cast<float>(Characters(l)) * f.fontSize, c.box.width);
    }
  }
}

TEST(TextFit, AsksTheLayoutAFewTimesNotOncePerSize) {
  SquareFont font;
  TextFit::Fit("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十",
               {580, 90, 120, 10, false, true, 1.25f}, font.Measure());
  EXPECT_LE(font.layouts, 9);
}
}  // namespace
