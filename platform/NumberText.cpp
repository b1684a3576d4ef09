#include "platform/NumberText.h"

#include <cctype>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace {
bool Digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Skips digits from i; how many there were.
size_t Digits(std::string_view t, size_t& i) {
  size_t from = i;
  while (i < t.size() && Digit(t[i])) ++i;
  return i - from;
}

// The decimal grammar above, checked before conversion: a stream read would take a prefix.
bool WellFormed(std::string_view t) {
  size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  size_t whole = Digits(t, i), fraction = 0;
  if (i < t.size() && t[i] == '.') fraction = Digits(t, ++i);
  if (whole + fraction == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    if (Digits(t, i) == 0) return false;
  }
  return i == t.size();
}
}  // namespace

namespace NumberText {
bool ParseFloat(std::string_view text, float& out) {
  if (!WellFormed(text)) return false;
  // Read as double, then narrowed: float's own stream read does not report every overflow.
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  double value = 0;
  in >> value;
  if (in.fail() || !std::isfinite(value) || std::abs(value) > 3.4028234663852886e38) return false;
  out = static_cast<float>(value);
  return true;
}
}  // namespace NumberText
