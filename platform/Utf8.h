#pragma once
// The game's one UTF-8 decoder: text layout, grapheme clusters, the JSON writer and the dumps all
// read bytes through it, so damaged text means the same everywhere. Any bytes are accepted: what
// is not well formed (a stray continuation byte, an overlong form such as C0 80, a surrogate, a
// value past U+10FFFF, a sequence cut short) reads as one U+FFFD per maximal subpart, as Unicode
// recommends, and nothing reads past the end.
#include <string_view>
#include <vector>

namespace Utf8 {
struct Decoded {
  char32_t codePoint;  // U+FFFD where the bytes are not well formed
  size_t length;       // bytes taken, at least 1
  bool valid;          // the bytes were a well-formed sequence
};
// The code point at s[i] (i < s.size()).
Decoded Next(std::string_view s, size_t i);
std::vector<char32_t> Decode(std::string_view s);
bool Valid(std::string_view s);
}  // namespace Utf8
