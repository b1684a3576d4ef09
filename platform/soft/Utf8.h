#pragma once
// UTF-8 as text layout reads it. Any bytes are accepted: a byte that starts no valid sequence is
// read as U+FFFD on its own, so damaged text still lays out and never reads past its end.
#include <string>
#include <string_view>
#include <vector>

namespace Utf8 {
// The code point at s[i] and the number of bytes it takes (at least 1).
char32_t Next(std::string_view s, size_t i, size_t& length);
std::vector<char32_t> Decode(std::string_view s);
// The text cut into what a reader sees as one character: a code point with the marks that ride on
// it (variation selectors, skin tones, combining accents, and what a zero-width joiner joins).
// Lines break only between these.
std::vector<std::string> Clusters(std::string_view s);
}  // namespace Utf8
