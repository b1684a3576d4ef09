#include "platform/UnicodeData.h"

#include <algorithm>

namespace UnicodeData {
Properties Of(char32_t c) {
  if (c > 0x10FFFF) return {LB::AL, GB::Other, kUnassigned};
  // Text runs in one script for long stretches (a Chinese line stays in one run of ideographs),
  // so the run found last time is tried before the search.
  static thread_local size_t last = 0;
  const auto holds = [c](size_t i) {
    return kRanges[i].first <= c && (i + 1 == kRangeCount || c < kRanges[i + 1].first);
  };
  if (!holds(last)) {
    const Range* end = kRanges + kRangeCount;
    last = std::upper_bound(kRanges, end, c, [](char32_t v, const Range& row) { return v < row.first; }) - kRanges - 1;
  }
  const Range& r = kRanges[last];
  return {r.lineBreak, r.grapheme, r.flags};
}
}  // namespace UnicodeData
