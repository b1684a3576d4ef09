#include "platform/Grapheme.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {
struct Range {
  char32_t from, to;
};

// Marks that join the character before them: combining marks of the scripts names are typed in,
// variation selectors, emoji skin tones, tag characters and the zero-width non-joiner.
constexpr Range kExtend[] = {
    {0x0300, 0x036F},   {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},   {0x05C4, 0x05C5},
    {0x05C7, 0x05C7},   {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06DC},   {0x06DF, 0x06E4},
    {0x06E7, 0x06E8},   {0x06EA, 0x06ED}, {0x0900, 0x0903}, {0x093A, 0x094F}, {0x0951, 0x0957},   {0x0962, 0x0963},
    {0x0981, 0x0983},   {0x09BC, 0x09D7}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},   {0x0EB1, 0x0EB1},
    {0x0EB4, 0x0EBC},   {0x0EC8, 0x0ECD}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200C, 0x200C},   {0x20D0, 0x20FF},
    {0x302A, 0x302F},   {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F},
    {0xE0100, 0xE01EF},
};
constexpr char32_t kZwj = 0x200D;

bool In(char32_t c, const Range* begin, const Range* end) {
  return std::any_of(begin, end, [c](const Range& r) { return c >= r.from && c <= r.to; });
}
bool IsExtend(char32_t c) { return In(c, std::begin(kExtend), std::end(kExtend)); }
bool IsRegional(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }
// Pictographs that a zero-width joiner binds into one emoji.
bool IsPictographic(char32_t c) {
  return c == 0x00A9 || c == 0x00AE || (c >= 0x2190 && c <= 0x21FF) || (c >= 0x2300 && c <= 0x23FF) ||
         (c >= 0x2600 && c <= 0x27BF) || (c >= 0x2B00 && c <= 0x2BFF) || (c >= 0x1F000 && c <= 0x1FAFF);
}

enum class Jamo { None, L, V, T, LV, LVT };
Jamo HangulKind(char32_t c) {
  if ((c >= 0x1100 && c <= 0x115F) || (c >= 0xA960 && c <= 0xA97C)) return Jamo::L;
  if ((c >= 0x1160 && c <= 0x11A7) || (c >= 0xD7B0 && c <= 0xD7C6)) return Jamo::V;
  if ((c >= 0x11A8 && c <= 0x11FF) || (c >= 0xD7CB && c <= 0xD7FB)) return Jamo::T;
  if (c >= 0xAC00 && c <= 0xD7A3) return (c - 0xAC00) % 28 == 0 ? Jamo::LV : Jamo::LVT;
  return Jamo::None;
}
bool HangulJoins(Jamo a, Jamo b) {
  if (a == Jamo::L) return b == Jamo::L || b == Jamo::V || b == Jamo::LV || b == Jamo::LVT;
  if (a == Jamo::LV || a == Jamo::V) return b == Jamo::V || b == Jamo::T;
  if (a == Jamo::LVT || a == Jamo::T) return b == Jamo::T;
  return false;
}

// The code point at i and its length in bytes; a byte that starts no valid sequence is one
// character of its own (value above the Unicode range, so it joins nothing).
std::pair<char32_t, size_t> Decode(const std::string& s, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > s.size()) return {0x110000, 1};
  char32_t cp = n == 1 ? c : c & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return {0x110000, 1};
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  return {cp, n};
}
}  // namespace

namespace Grapheme {

std::vector<size_t> Ends(const std::string& utf8) {
  std::vector<size_t> ends;
  char32_t prev = 0;
  bool first = true, afterPictograph = false;  // the cluster so far is a pictograph and its marks
  int regionals = 0;                           // regional indicators in a row before here
  for (size_t i = 0; i < utf8.size();) {
    const auto [c, n] = Decode(utf8, i);
    // Each rule that keeps c in the cluster before it.
    const bool join = !first && ((prev == '\r' && c == '\n') || IsExtend(c) || c == kZwj ||
                                 (prev == kZwj && afterPictograph && IsPictographic(c)) ||
                                 (IsRegional(prev) && IsRegional(c) && regionals % 2 == 1) ||
                                 HangulJoins(HangulKind(prev), HangulKind(c)));
    if (!join && !first) ends.push_back(i);
    if (!join) afterPictograph = IsPictographic(c);
    regionals = IsRegional(c) ? regionals + 1 : 0;
    prev = c;
    first = false;
    i += n;
  }
  if (!utf8.empty()) ends.push_back(utf8.size());
  return ends;
}

size_t Count(const std::string& utf8) { return Ends(utf8).size(); }

std::string Prefix(const std::string& utf8, size_t n) {
  if (n == 0) return "";
  const auto ends = Ends(utf8);
  return n >= ends.size() ? utf8 : utf8.substr(0, ends[n - 1]);
}

std::string DropLast(const std::string& utf8) {
  const auto ends = Ends(utf8);
  return ends.size() <= 1 ? "" : utf8.substr(0, ends[ends.size() - 2]);
}

}  // namespace Grapheme
