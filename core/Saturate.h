#pragma once
// 32-bit counters (money, achievement, route scores, pay) that stop at their limits instead of
// wrapping: a player at the top keeps the top, never a negative balance.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace Saturate {

inline int32_t ToInt32(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
inline int32_t Add(int32_t a, int32_t b) { return ToInt32(static_cast<int64_t>(a) + b); }
inline int32_t Mul(int32_t a, int32_t b) { return ToInt32(static_cast<int64_t>(a) * b); }

}  // namespace Saturate
