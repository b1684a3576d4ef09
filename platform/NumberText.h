#pragma once
// Decimal numbers read back from saved text. Every C++ library the game is built with reads
// integers with std::from_chars, but not all of them read floating-point numbers that way, so
// those go through here: the same rules on every build, independent of the C locale.
#include <string_view>

namespace NumberText {
// True when the whole text is one finite decimal number: an optional '-', digits with an optional
// fraction (or a fraction alone, ".5"), an optional exponent ("e-3"). No spaces, '+', hex, inf or
// nan; a value beyond float's range is refused too.
bool ParseFloat(std::string_view text, float& out);
}  // namespace NumberText
