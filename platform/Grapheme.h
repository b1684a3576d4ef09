#pragma once
// User-perceived characters (grapheme clusters) of UTF-8 text, so that a cut or a deletion never
// leaves half a character: a letter with its combining marks, an emoji with its skin tone,
// variation selector or tags, a family or profession joined by zero-width joiners, a flag's two
// regional indicators, a Hangul syllable spelled in jamo. This follows the extended grapheme
// cluster rules of Unicode's UAX #29 for the marks a typed name can carry; it does not carry the
// whole character database (Indic conjuncts and prepended marks break as separate characters).
// Bytes that are not UTF-8 count one character each and are kept as they are.
#include <cstddef>
#include <string>
#include <vector>

namespace Grapheme {
// Byte offset of the end of every character, in order.
std::vector<size_t> Ends(const std::string& utf8);
size_t Count(const std::string& utf8);
// The first n characters, whole.
std::string Prefix(const std::string& utf8, size_t n);
// Without its last character.
std::string DropLast(const std::string& utf8);
}  // namespace Grapheme
