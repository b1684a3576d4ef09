// The dissolve's coverage: whole at 0, gone at 1, and in between a soft ramp over smooth clouds
// (neighbouring pixels differ little, and many pixels are part-covered), not a hard speckled cut.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/soft/DissolveNoise.h"

TEST(DissolveCover, WholeAtZeroGoneAtOneAndSoftBetween) {
  constexpr int kSize = 512;
  for (float amount : {0.f, 1.f}) {
    for (int y = 0; y < kSize; y += 7)
      for (int x = 0; x < kSize; x += 7) ASSERT_FLOAT_EQ(DissolveCover(x, y, amount), amount == 0 ? 1.f : 0.f);
  }
  for (float amount : {0.25f, 0.5f, 0.75f}) {
    SCOPED_TRACE(amount);
    float steepest = 0, sum = 0;
    int part = 0, n = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x + 1 < kSize; ++x) {
        const float c = DissolveCover(x, y, amount);
        steepest = std::max(steepest, std::fabs(DissolveCover(x + 1, y, amount) - c));
        part += c > 0.02f && c < 0.98f;
        sum += c;
        ++n;
      }
    EXPECT_LT(steepest, 0.25f) << "a hard edge between neighbouring pixels (a cut jumps by 1)";
    EXPECT_GT(part, n / 5) << "too few pixels part-way through";
    EXPECT_NEAR(sum / n, 1 - amount, 0.2f) << "the dissolve does not follow its amount";
  }
}
