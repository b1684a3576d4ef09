#include "platform/Utf8.h"

namespace Utf8 {
Decoded Next(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char c = byte(0);
  if (c < 0x80) return {c, 1, true};
  // The well-formed sequences: the lead byte fixes the length and the range of the second byte
  // (which shuts out overlong forms, surrogates and values past U+10FFFF).
  size_t n = 0;
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    lo = c == 0xE0 ? 0xA0 : 0x80;
    hi = c == 0xED ? 0x9F : 0xBF;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    lo = c == 0xF0 ? 0x90 : 0x80;
    hi = c == 0xF4 ? 0x8F : 0xBF;
  } else {
    return {0xFFFD, 1, false};
  }
  char32_t v = c & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) {
    // A maximal subpart ends before the first byte that cannot continue it.
    if (i + k >= s.size() || byte(k) < lo || byte(k) > hi) return {0xFFFD, k, false};
    v = (v << 6) | (byte(k) & 0x3F);
    lo = 0x80;
    hi = 0xBF;
  }
  return {v, n, true};
}

std::vector<char32_t> Decode(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const Decoded d = Next(s, i);
    out.push_back(d.codePoint);
    i += d.length;
  }
  return out;
}

bool Valid(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const Decoded d = Next(s, i);
    if (!d.valid) return false;
    i += d.length;
  }
  return true;
}
}  // namespace Utf8
