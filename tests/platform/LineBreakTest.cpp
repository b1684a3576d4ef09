// Line-break opportunities: Unicode's rules held to every case of Unicode's own test file, and
// the game's marks for Chinese text on top of them.
#include <gtest/gtest.h>

#include "platform/LineBreak.h"
#include "platform/LineBreakTailoring.h"
#include "platform/Utf8.h"
#include "tests/support/UnicodeTestFile.h"

namespace {
using LineBreak::Break;

TEST(LineBreak, AgreesWithEveryCaseOfUnicodesTestFile) {
  const auto cases = ReadUnicodeBreakTest("LineBreakTest.txt");
  EXPECT_GT(cases.size(), 7000u);
  size_t failed = 0;
  for (const auto& c : cases) {
    const auto breaks = LineBreak::Opportunities(c.text);
    std::vector<bool> got;
    for (size_t i = 1; i < breaks.size(); ++i) got.push_back(breaks[i] != Break::Prohibited);
    if (got != c.breakBefore && ++failed <= 10) ADD_FAILURE() << c.line;
  }
  EXPECT_EQ(failed, 0u) << "of " << cases.size();
}

// Where a line may break in a text: "|" before each opportunity.
std::string Marked(const std::string& utf8, bool tailored) {
  const auto text = Utf8::Decode(utf8);
  auto breaks = LineBreak::Opportunities(text);
  if (tailored) LineBreakTailoring::Apply(text, breaks);
  std::string out;
  for (size_t i = 0, byte = 0; i < text.size(); ++i) {
    const size_t n = Utf8::Next(utf8, byte).length;
    if (breaks[i] != Break::Prohibited) out += '|';
    out += utf8.substr(byte, n);
    byte += n;
  }
  return out;
}

TEST(LineBreakTailoring, ChineseMarksNeitherStartNorEndALine) {
  struct Case {
    const char* text;
    const char* unicode;  // Unicode's rules alone
    const char* game;     // with the game's marks
  } cases[] = {
      {"好——走", "好|——|走", "好——|走"},       // a dash may not start a line
      {"嗯……好", "嗯……|好", "嗯……|好"},        // Unicode keeps the ellipsis already
      {"他說“走”", "他|說“走”", "他|說“走”"},  // quotes glue to both sides in Unicode
      {"好～啊", "好|～|啊", "好～|啊"},
      {"《書》名", "《書》|名", "《書》|名"},
      {"一，二。", "一，|二。", "一，|二。"},
      {"(好)吧", "(好)|吧", "(好)|吧"},
      {"a·b", "a·b", "a·b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Marked(c.text, false), c.unicode) << c.text;
    EXPECT_EQ(Marked(c.text, true), c.game) << c.text;
  }
  EXPECT_TRUE(LineBreakTailoring::MayNotStartLine(U'」'));
  EXPECT_TRUE(LineBreakTailoring::MayNotEndLine(U'「'));
  EXPECT_FALSE(LineBreakTailoring::MayNotStartLine(U'「'));
  EXPECT_FALSE(LineBreakTailoring::MayNotEndLine(U'星'));
}

TEST(LineBreakTailoring, KeepsMandatoryBreaks) {
  const std::vector<char32_t> text{U'「', U'\u2028', U'」'};
  auto breaks = LineBreak::Opportunities(text);
  LineBreakTailoring::Apply(text, breaks);
  EXPECT_EQ(breaks[2], Break::Mandatory);
}
}  // namespace
