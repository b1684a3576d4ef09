#include <gtest/gtest.h>

#include "platform/DrawList.h"
#include "platform/Grapheme.h"
#include "platform/Utf8.h"
#include "platform/soft/FontSet.h"
#include "platform/soft/TextLayout.h"

namespace {
FontSet& LayoutFonts() {
  static FontSet fonts(FontFiles::Installed());
  return fonts;
}

TEST(TextLayout, ChineseFillsEveryEmAndLinesFollowTheFontsHeight) {
  TextLayout layout(LayoutFonts());
  ASSERT_TRUE(LayoutFonts().ok());
  // Noto Sans CJK: every Chinese character is one em wide; its line is 1.448 em, rounded up.
  EXPECT_EQ(layout.LineWidth("星仔雜貨店", 32, false), 160);
  EXPECT_EQ(layout.LineWidth("星仔雜貨店", 32, true), 160);
  EXPECT_EQ(layout.LineHeight(32, false), 47);
  EXPECT_EQ(layout.LineHeight(20, false), 29);
  EXPECT_EQ(layout.Baseline(32, false), 38);
  EXPECT_EQ(layout.LineWidth("", 32, false), 0);
}

TEST(TextLayout, BreaksBetweenChineseCharactersButNeverBeforeClosingMarksNorInsideWords) {
  TextLayout layout(LayoutFonts());
  struct Case {
    const char* text;
    float width;  // at 20 pixels an em: a Chinese character is 20 wide
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"一二三四五六", 60, {"一二三", "四五六"}},
      {"一二三。四五", 60, {"一二", "三。四", "五"}},      // the mark goes down with the character it closes
      {"一二「三」四五", 60, {"一二", "「三」", "四五"}},  // an opening mark goes down with what it opens
      {"一二 hello", 60, {"一二", "hello"}},               // the word is not cut, though wider than the line
      {"ab cd ef", 25, {"ab", "cd", "ef"}},                // a space at the break is dropped
      {"一二\n三", 0, {"一二", "三"}},                     // no wrapping: only line feeds
      {"一二\n\n三", 200, {"一二", "", "三"}},
      {"", 100, {""}},
      {"一」」」」」」", 60, {"一」」", "」」」", "」"}},  // closing marks that cannot fit break anyway
      {"abcdefghij", 30, {"ab", "cd", "efg", "hij"}},      // so does a word wider than the box
      {"一二🇹🇼🇯🇵", 60, {"一二", "🇹🇼", "🇯🇵"}},              // never inside a flag
      {"一二三12,345", 100, {"一二三", "12,345"}},         // a number stays whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(layout.Layout(c.text, 20, false, c.width), c.lines);
  }
}

TEST(TextLayout, AnEmojiNameIsDrawnWithTheFallbackFaceNeverWithBoxes) {
  TextLayout layout(LayoutFonts());
  const FontFace* main = LayoutFonts().Main(false);
  for (const char* name : {"小星🌟", "❤️阿明", "😀😃🐱", "👍🏽好", "👨‍👩‍👧"}) {
    SCOPED_TRACE(name);
    auto glyphs = layout.Glyphs(name, 32, false);
    ASSERT_FALSE(glyphs.empty());
    bool fellBack = false;
    for (const auto& g : glyphs) {
      EXPECT_NE(g.glyph, 0) << "a missing-glyph box in " << g.face->file();
      fellBack = fellBack || g.face != main;
    }
    EXPECT_TRUE(fellBack) << "emoji are not in the main face; some glyph should come from the fallback";
    EXPECT_GT(layout.LineWidth(name, 32, false), 0);
  }
  // A joined family or a toned thumb is one character to the line breaker.
  EXPECT_EQ(layout.Layout("👨‍👩‍👧👍🏽", 32, false, 20).size(), 2u);
}

TEST(TextLayout, DamagedTextLaysOutWithoutReadingPastItsEnd) {
  TextLayout layout(LayoutFonts());
  for (const std::string& bad : {std::string("\xE6\x98"), std::string("a\xFF\xFE"), std::string("\xF0\x9F\x98"),
                                 std::string("\xC0\xAF"), std::string("\xED\xA0\x80"), std::string(3, '\0')}) {
    auto lines = layout.Layout(bad, 24, false, 30);
    EXPECT_FALSE(lines.empty());
    EXPECT_GE(layout.LineWidth(bad, 24, false), 0);
  }
  EXPECT_EQ(Utf8::Decode("a\xE6\x98"), (std::vector<char32_t>{'a', 0xFFFD}));
}

TEST(TextLayout, TypingShowsEachLineWhereTheWholeTextPutsIt) {
  TextLayout layout(LayoutFonts());
  const std::string whole = "阿明星說：Hello Starshop friends";
  for (TextAnchor a : {TextAnchor::UpperLeft, TextAnchor::MiddleCenter}) {
    TextDraw t{whole, {0, 0, 200, 200}, 20, false, true, 1.25f, a, {}, {}, {}};
    const auto full = layout.Arrange(t);
    ASSERT_GE(full.size(), 2u);
    bool prefixAloneWouldJump = false;
    for (size_t end : Grapheme::Ends(whole)) {
      t.shown = end;
      const auto typed = layout.Arrange(t);
      ASSERT_LE(typed.size(), full.size());
      std::string shown;
      for (size_t i = 0; i < typed.size(); ++i) {
        EXPECT_EQ(full[i].text.compare(0, typed[i].text.size(), typed[i].text), 0) << end;
        EXPECT_FLOAT_EQ(typed[i].x, full[i].x);
        EXPECT_FLOAT_EQ(typed[i].y, full[i].y);
        shown += typed[i].text;
      }
      EXPECT_FALSE(shown.empty());
      // Laid out alone, a start such as "...Hello Starsh" keeps the half word on the first line.
      prefixAloneWouldJump =
          prefixAloneWouldJump || layout.Layout(whole.substr(0, end), 20, false, 200)[0] != full[0].text;
    }
    EXPECT_TRUE(prefixAloneWouldJump) << "the case shows nothing";
  }
}

TEST(TextLayout, ArrangesLinesInsideTheRectangleByAlignment) {
  TextLayout layout(LayoutFonts());
  TextDraw t{"一二三四", {100, 200, 40, 200}, 20, false, true, 1.5f, TextAnchor::MiddleCenter, {}, {}, {}};
  auto lines = layout.Arrange(t);
  ASSERT_EQ(lines.size(), 2u);
  // Two lines: 30 apart, the last one 29 high; the block centred in the 200-high box.
  EXPECT_FLOAT_EQ(lines[0].y, 200 + (200 - (30 + 29)) / 2.f);
  EXPECT_FLOAT_EQ(lines[1].y - lines[0].y, 30);
  EXPECT_FLOAT_EQ(lines[0].x, 100);
  t.alignment = TextAnchor::LowerRight;
  t.rect.w = 100;
  lines = layout.Arrange(t);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FLOAT_EQ(lines[0].x, 200 - 80);
  EXPECT_FLOAT_EQ(lines[0].y, 400 - 29);
}
}  // namespace

TEST(TextLayout, APopInScalesTheLinesLaidOutAtRestNeverWrapsThemAgain) {
  TextLayout layout(LayoutFonts());
  TextDraw rest{"一二三四五六七八", {100, 100, 100, 200}, 20, false, true, 1.5f, TextAnchor::MiddleCenter, {}, {}, {}};
  const auto atRest = layout.Arrange(rest);
  ASSERT_EQ(atRest.size(), 2u);
  // The same text on a panel at 0.3 of its size: its rectangle shrinks about the same centre.
  TextDraw popping = rest;
  popping.scale = 0.3f;
  popping.rect = {150 - 15, 200 - 30, 30, 60};
  const auto lines = layout.Arrange(popping);
  ASSERT_EQ(lines.size(), atRest.size()) << "laid out once, at the resting size";
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].text, atRest[i].text);
    EXPECT_EQ(lines[i].size, 6);  // 20 at 0.3
    EXPECT_NEAR(lines[i].x, 150 + (atRest[i].x - 150) * 0.3f, 0.01f);
    EXPECT_NEAR(lines[i].y, 200 + (atRest[i].y - 200) * 0.3f, 0.01f);
  }
  const TextLayout::Facts f = layout.FactsOf(popping);
  EXPECT_EQ(f.lines, 2u);
  EXPECT_FLOAT_EQ(f.fontSize, 6);
  EXPECT_GE(f.ink.x, popping.rect.x);
  EXPECT_LE(f.ink.x + f.ink.w, popping.rect.x + popping.rect.w + 0.01f);
  // Too small to draw at all at the very start of a pop.
  popping.scale = 0.05f;
  popping.rect = {150 - 2.5f, 200 - 5, 5, 10};
  EXPECT_TRUE(layout.Arrange(popping).empty());
}
