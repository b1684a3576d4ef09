/*
 * Computes sines by interpolating linearly in a table that is filled once, on first use.
 */
#include "tools/audio/Dsp.h"

#include <array>

namespace synth {

namespace {
constexpr int kTableSize = 4096;

// The extra last entry repeats the start of the cycle, so interpolating from entry 4095 needs no
// wrap.
const std::array<float, kTableSize + 1>& sineTable() {
  static const auto table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i) t[i] = static_cast<float>(std::sin(kTwoPi * i / kTableSize));
    return t;
  }();
  return table;
}
}  // namespace

float sinTurns(double turns) {
  const auto& table = sineTable();
  // Using floor handles negative phases too: -0.25 becomes 0.75.
  double frac = turns - std::floor(turns);
  double pos = frac * kTableSize;
  int i = static_cast<int>(pos);
  float f = static_cast<float>(pos - i);
  return table[i] + (table[i + 1] - table[i]) * f;
}

}  // namespace synth
