#include "platform/UnicodeData.h"

#include <algorithm>

namespace UnicodeData {
Properties Of(char32_t c) {
  if (c > 0x10FFFF) return {LB::AL, GB::Other, kUnassigned};
  const Range* end = kRanges + kRangeCount;
  const Range* r = std::upper_bound(kRanges, end, c, [](char32_t v, const Range& row) { return v < row.first; }) - 1;
  return {r->lineBreak, r->grapheme, r->flags};
}
}  // namespace UnicodeData
