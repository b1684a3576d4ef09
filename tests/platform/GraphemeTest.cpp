// Characters as the player sees them: the ten-character name cut never splits one.
#include <gtest/gtest.h>

#include "platform/Grapheme.h"
#include "platform/InputField.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UnicodeTestFile.h"
#include "ui/UIFactory.h"

namespace {
const std::string kFamily = "👨\u200d👩\u200d👧\u200d👦";  // one emoji, seven code points
const std::string kThumb = "👍🏽";                 // with a skin tone
const std::string kNine = "星仔雜貨店的老闆阿";

TEST(Grapheme, CountsWhatThePlayerSeesAsOneCharacter) {
  struct Case {
    std::string text;
    size_t count;
  } cases[] = {
      {"", 0},
      {"阿明", 2},
      {"e\u0301", 1},         // e and a combining acute
      {"a\u0308\u0323b", 2},  // two marks on one letter
      {kThumb, 1},
      {kFamily, 1},
      {"👩\u200d💻", 1},       // a profession
      {"❤\uFE0F", 1},        // emoji presentation
      {"1\uFE0F\u20E3", 1},  // keycap
      {"🇹🇼🇯🇵", 2},           // two flags
      {"🇹🇼🇯", 2},            // a lone regional indicator after a flag
      {"🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", 1},  // a tag sequence
      {"\u1100\u1161\u11A8", 1},                                                // a Hangul syllable spelled in jamo
      {"한국", 2},
      {"ที่", 1},         // Thai with two marks
      {"a\u200d👍", 2},  // a joiner after a letter does not bind an emoji
      {"\r\n", 1},
      {"\xff\xfe"
       "ab",
       4},              // bytes that start no sequence count one each
      {"\xe6\x98", 1},  // a sequence cut short is one U+FFFD, as Unicode recommends
      {"\xc0\x80", 2},  // an overlong NUL: two bytes that start nothing
  };
  for (const Case& c : cases) EXPECT_EQ(Grapheme::Count(c.text), c.count) << c.text;
}

TEST(Grapheme, AgreesWithEveryCaseOfUnicodesTestFile) {
  const auto cases = ReadUnicodeBreakTest("GraphemeBreakTest.txt");
  EXPECT_GT(cases.size(), 600u);
  size_t failed = 0;
  for (const auto& c : cases) {
    Grapheme::Breaker breaker;
    std::vector<bool> got;
    for (size_t i = 0; i < c.text.size(); ++i)
      if (const bool b = breaker.BreakBefore(c.text[i]); i > 0) got.push_back(b);
    if (got != c.breakBefore && ++failed <= 10) ADD_FAILURE() << c.line;
  }
  EXPECT_EQ(failed, 0u) << "of " << cases.size();
}

TEST(Grapheme, TheTenCharacterCutKeepsWholeCharacters) {
  struct Case {
    std::string text, cut;
  } cases[] = {
      {"星仔雜貨店的老闆阿明先生", "星仔雜貨店的老闆阿明"},
      {kNine + kFamily + "x", kNine + kFamily},
      {kNine + kThumb + kThumb, kNine + kThumb},
      {kNine + "e\u0301\u0302" + "f", kNine + "e\u0301\u0302"},
      {kNine + "🇹🇼🇯🇵", kNine + "🇹🇼"},
      {"短名", "短名"},
  };
  for (const Case& c : cases) EXPECT_EQ(Grapheme::Prefix(c.text, 10), c.cut) << c.text;
  EXPECT_EQ(Grapheme::DropLast("阿" + kFamily), "阿");
  EXPECT_EQ(Grapheme::DropLast("e\u0301"), "");
}

TEST(Grapheme, TheNameFieldTakesAndDeletesWholeCharacters) {
  TestWorld w{TestWorld::Fixtures()};
  GameObject* canvas = UIFactory::Canvas("Canvas");
  auto* field = UIFactory::Rect(canvas, "F", {0, 0}, {200, 60})->AddComponent<InputField>();
  field->characterLimit = 10;
  w.rt->focusedField = field;
  w.rt->TextInput(kNine);
  w.rt->TextInput("👍");
  w.rt->TextInput("🏽");  // a skin tone typed after its emoji joins it, over the limit or not
  EXPECT_EQ(field->text, kNine + kThumb);
  w.rt->TextInput("x");
  EXPECT_EQ(field->text, kNine + kThumb) << "full";
  w.rt->KeyBackspace();
  EXPECT_EQ(field->text, kNine) << "the whole emoji goes";
  w.rt->TextInput(kFamily + "阿");
  EXPECT_EQ(field->text, kNine + kFamily);
  w.rt->KeyBackspace();
  EXPECT_EQ(field->text, kNine);
}

TEST(Grapheme, TheNameCutNeverLeavesADirectionMarkOpen) {
  TestWorld w{TestWorld::Fixtures()};
  GameObject* canvas = UIFactory::Canvas("Canvas");
  auto* field = UIFactory::Rect(canvas, "F", {0, 0}, {200, 60})->AddComponent<InputField>();
  field->characterLimit = 10;
  w.rt->focusedField = field;
  // Built from bytes (a string literal holding them would turn the source as it is read):
  // U+2066 LRI, U+2067 RLI, U+2069 PDI, U+202E RLO, U+202C PDF.
  const auto mark = [](char b1, char b2) { return std::string{'\xE2', b1, b2}; };
  const std::string lri = mark('\x81', '\xA6'), rli = mark('\x81', '\xA7'), pdi = mark('\x81', '\xA9'),
                    rlo = mark('\x80', '\xAE'), pdf = mark('\x80', '\xAC');
  struct Case {
    std::string typed, kept;
  } cases[] = {
      // The marks are characters too (each counts): the cut drops the closing mark, and the
      // opening mark goes with it.
      {"星仔雜貨店的老闆" + rli + "אב" + pdi, "星仔雜貨店的老闆א"},
      {"星仔" + rlo + "abcdefghi" + pdf, "星仔abcdefg"},
      // Closed inside the ten, the marks stay as typed; a PDI closes the override in its isolate.
      {"星" + lri + "ab" + pdi + "cdefgh", "星" + lri + "ab" + pdi + "cdefg"},
      {lri + rlo + "ab" + pdi + "cdefghij", lri + rlo + "ab" + pdi + "cdefg"},
      // Nested: only what the cut left open goes.
      {"星" + lri + "a" + rli + "b" + pdi + "cdefgh" + pdi, "星a" + rli + "b" + pdi + "cdef"},
  };
  for (const Case& c : cases) {
    field->text.clear();
    w.rt->TextInput(c.typed);
    EXPECT_EQ(field->text, c.kept) << c.typed;
  }
  // Typed one by one, an isolate may stay open while the name is short of the limit.
  field->text.clear();
  w.rt->TextInput(rli);
  w.rt->TextInput("א");
  EXPECT_EQ(field->text, rli + "א");
}
}  // namespace
