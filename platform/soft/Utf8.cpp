/*
 * Decode and Clusters walk the text with Next, stepping by the length it reports; Clusters then
 * glues riding marks and joined code points onto the piece before them.
 */
#include "platform/soft/Utf8.h"

namespace Utf8 {
char32_t Next(std::string_view s, size_t i, size_t& length) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  // Stays 1 on every early return, so a broken sequence costs one byte and the callers' loops
  // always advance.
  length = 1;
  if (c < 0x80) return c;
  size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
  if (n == 0 || i + n > s.size()) return 0xFFFD;
  // The lead byte gives the top bits, each later byte six more: E4 BD A0 becomes 4, 13D, then
  // 4F60.
  char32_t v = n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
  for (size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0xFFFD;
    v = (v << 6) | (byte(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  if ((n == 3 && v < 0x800) || (n == 4 && (v < 0x10000 || v > 0x10FFFF)) || (v >= 0xD800 && v <= 0xDFFF)) return 0xFFFD;
  length = n;
  return v;
}

std::vector<char32_t> Decode(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0, n = 0; i < s.size(); i += n) out.push_back(Next(s, i, n));
  return out;
}

namespace {
bool Rides(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) ||
         c == 0x20E3 || (c >= 0xE0020 && c <= 0xE007F) || c == 0x200D;
}
}  // namespace

std::vector<std::string> Clusters(std::string_view s) {
  std::vector<std::string> out;
  bool joined = false;  // the previous code point was a zero-width joiner
  for (size_t i = 0, n = 0; i < s.size(); i += n) {
    char32_t c = Next(s, i, n);
    // The first code point always opens a cluster, even a mark with nothing to ride on.
    if (out.empty() || !(joined || Rides(c)))
      out.emplace_back(s.substr(i, n));
    else
      out.back() += s.substr(i, n);
    joined = c == 0x200D;
  }
  return out;
}
}  // namespace Utf8
