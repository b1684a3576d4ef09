#pragma once
// Where a line may break, by Unicode's line breaking algorithm (UAX #14) untailored, with numbers
// kept whole as its Example 7 of customization does (what Unicode's own test file expects). The
// game's own marks for Chinese text are a table of their own on top (LineBreakTailoring.h).
#include <vector>

namespace LineBreak {
enum class Break : unsigned char {
  Prohibited,  // the two characters stay on one line
  Allowed,     // a line may end here
  Mandatory,   // a line ends here (after a line feed, a carriage return, a line separator)
};
// For each code point of a text, whether a line may break before it; the first is Prohibited
// (the end of the text always ends a line).
std::vector<Break> Opportunities(const std::vector<char32_t>& text);
}  // namespace LineBreak
