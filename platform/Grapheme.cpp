#include "platform/Grapheme.h"

#include "platform/Utf8.h"

namespace {
using GB = GraphemeBreak;
bool IsControl(GB g) { return g == GB::Control || g == GB::CR || g == GB::LF; }

// The rules of UAX #29 between two code points (GB3 to GB9b and GB999); the two that look further
// back (GB11 for emoji joined by ZWJ, GB12/13 for flags) are the caller's.
bool PairBreaks(GB a, GB b) {
  if (a == GB::CR && b == GB::LF) return false;                                               // GB3
  if (IsControl(a) || IsControl(b)) return true;                                              // GB4, GB5
  if (a == GB::L && (b == GB::L || b == GB::V || b == GB::LV || b == GB::LVT)) return false;  // GB6
  if ((a == GB::LV || a == GB::V) && (b == GB::V || b == GB::T)) return false;                // GB7
  if ((a == GB::LVT || a == GB::T) && b == GB::T) return false;                               // GB8
  if (b == GB::Extend || b == GB::ZWJ || b == GB::SpacingMark) return false;                  // GB9, GB9a
  return a != GB::Prepend;                                                                    // GB9b, GB999
}
}  // namespace

namespace Grapheme {

bool Breaker::BreakBefore(char32_t c) {
  const UnicodeData::Properties p = UnicodeData::Of(c);
  const GB g = p.grapheme;
  bool breaks = first_ || PairBreaks(prev_, g);
  if (breaks && !first_) {
    if (joinedPict_ && p.pictographic()) breaks = false;  // GB11
    if (prev_ == GB::Regional_Indicator && g == GB::Regional_Indicator && regionals_ % 2 == 1)
      breaks = false;  // GB12/13
  }
  // What the next code point looks back at.
  joinedPict_ = pictograph_ && g == GB::ZWJ;
  pictograph_ = p.pictographic() || (pictograph_ && g == GB::Extend);
  regionals_ = g == GB::Regional_Indicator ? regionals_ + 1 : 0;
  prev_ = g;
  first_ = false;
  return breaks;
}

std::vector<size_t> Ends(const std::string& utf8) {
  std::vector<size_t> ends;
  Breaker breaker;
  for (size_t i = 0; i < utf8.size();) {
    const Utf8::Decoded d = Utf8::Next(utf8, i);
    if (breaker.BreakBefore(d.codePoint) && i > 0) ends.push_back(i);
    i += d.length;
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
