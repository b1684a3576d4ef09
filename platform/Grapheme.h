#pragma once
// User-perceived characters (extended grapheme clusters, Unicode's UAX #29) of UTF-8 text, so that
// a cut, a deletion, typing or a line break never leaves half a character: a letter with its
// combining marks, an emoji with its skin tone, variation selector or tags, a family joined by
// zero-width joiners, a flag's two regional indicators, a Hangul syllable spelled in jamo, an
// Indic letter with its vowel signs. The properties come from Unicode's data (UnicodeData.h).
// Bytes that are not UTF-8 read as U+FFFD, one per maximal subpart (Utf8.h), each a character.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/UnicodeData.h"

namespace Grapheme {
// Fed the code points of a text in order, says before each whether a new character starts there.
class Breaker {
 public:
  bool BreakBefore(char32_t c);

 private:
  bool first_ = true;
  GraphemeBreak prev_ = GraphemeBreak::Other;
  int regionals_ = 0;        // regional indicators in a row just before
  bool pictograph_ = false;  // the text so far ends in a pictograph and its extending marks
  bool joinedPict_ = false;  // ... and then a zero-width joiner
};

// Byte offset of the end of every character, in order.
std::vector<size_t> Ends(const std::string& utf8);
size_t Count(const std::string& utf8);
// The first n characters, whole.
std::string Prefix(const std::string& utf8, size_t n);
// Without its last character.
std::string DropLast(const std::string& utf8);
}  // namespace Grapheme
