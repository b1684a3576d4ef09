// The one UTF-8 decoder: malformed bytes read as one U+FFFD per maximal subpart, the same for
// every reader of text (layout, characters, the JSON writer, the dumps).
#include <gtest/gtest.h>

#include "platform/Grapheme.h"
#include "platform/Json.h"
#include "platform/Utf8.h"

namespace {
constexpr char32_t R = 0xFFFD;

TEST(Utf8, ReadsMalformedBytesAsOneReplacementPerMaximalSubpart) {
  struct Case {
    std::string bytes;
    std::vector<char32_t> read;
  } cases[] = {
      {"a星🇹🇼", {U'a', U'星', 0x1F1F9, 0x1F1FC}},
      {"\xC0\x80", {R, R}},                // an overlong NUL: C0 starts nothing
      {"\xE0\x80\x80", {R, R, R}},         // overlong: E0 takes A0..BF next
      {"\xED\xA0\x80", {R, R, R}},         // a surrogate: ED takes 80..9F next
      {"\xF4\x90\x80\x80", {R, R, R, R}},  // past U+10FFFF
      {"\xF5\x80", {R, R}},
      {"\xE6\x98", {R}},  // cut short at the end: one subpart
      {"\xE6\x98"
       "a",
       {R, U'a'}},  // ... or before another character
      {"\xF0\x9F\x98"
       "\xF0\x9F\x98\x80",
       {R, 0x1F600}},
      {"\x80\xBF", {R, R}},   // lone continuation bytes
      {"\xEF\xBF\xBD", {R}},  // a real U+FFFD is valid
      {std::string("a\0b", 3), {U'a', 0, U'b'}},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8::Decode(c.bytes), c.read) << testing::PrintToString(c.bytes);
  EXPECT_TRUE(Utf8::Valid("星\xEF\xBF\xBD"));
  for (const char* bad : {"\xC0\x80", "\xED\xA0\x80", "\xE6\x98", "\xFF"}) EXPECT_FALSE(Utf8::Valid(bad)) << bad;
}

TEST(Utf8, CharactersAndTheJsonWriterReadDamageTheSameWay) {
  // Every maximal subpart is one character to the name field and the typing effect...
  EXPECT_EQ(Grapheme::Count("\xC0\x80"), 2u);
  EXPECT_EQ(Grapheme::Count("\xE6\x98"
                            "a"),
            2u);
  EXPECT_EQ(Grapheme::Ends("\xF0\x9F\x98"
                           "b"),
            (std::vector<size_t>{3, 4}));
  // ...the dumps (the JSON library's replacing writer) put one U+FFFD where the decoder reads one...
  for (const std::string& s : {std::string("\xE6\x98"
                                           "a"),
                               std::string("\xC0\x80"), std::string("\xED\xA0\x80"),
                               std::string("\xF0\x9F\x98"
                                           "\xF0\x9F\x98\x80"),
                               std::string("\xF4\x90\x80\x80z")}) {
    std::string read;
    for (size_t i = 0; i < s.size();) {
      const Utf8::Decoded d = Utf8::Next(s, i);
      read += d.valid ? s.substr(i, d.length) : "\xEF\xBF\xBD";
      i += d.length;
    }
    EXPECT_EQ(JsonCodec::Dump(Json(s), -1), "\"" + read + "\"") << testing::PrintToString(s);
  }
  // ...and the writer refuses exactly what the decoder calls malformed.
  for (const std::string& s : {std::string("\xC0\x80"), std::string("\xED\xA0\x80"), std::string("ok星")}) {
    std::string out;
    EXPECT_EQ(JsonCodec::AppendText(out, s), Utf8::Valid(s)) << testing::PrintToString(s);
  }
}
}  // namespace
