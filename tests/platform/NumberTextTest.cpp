/*
 * Parses decimal texts to floats, checking both the value read and that a refused text leaves the
 * output as it was.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/NumberText.h"

namespace {
float Parsed(const char* text) {
  // A value none of the tests expects, so a failed parse cannot pass for a result.
  float v = -999;
  EXPECT_TRUE(NumberText::ParseFloat(text, v)) << text;
  return v;
}
}  // namespace

TEST(NumberText, ReadsTheDecimalsTheGameWrites) {
  EXPECT_FLOAT_EQ(Parsed("0"), 0.0f);
  EXPECT_FLOAT_EQ(Parsed("-3.25"), -3.25f);
  EXPECT_FLOAT_EQ(Parsed("12.5"), 12.5f);
  EXPECT_FLOAT_EQ(Parsed(".5"), 0.5f);
  EXPECT_FLOAT_EQ(Parsed("5."), 5.0f);
  EXPECT_FLOAT_EQ(Parsed("1e3"), 1000.0f);
  EXPECT_FLOAT_EQ(Parsed("2.5E-2"), 0.025f);
  EXPECT_FLOAT_EQ(Parsed("-1e+2"), -100.0f);
  // A position written with printf's shortest round-trip form comes back exactly.
  char buf[32];
  const float pos = -4.0123456f;
  std::snprintf(buf, sizeof buf, "%.9g", pos);
  EXPECT_EQ(Parsed(buf), pos);
}

TEST(NumberText, RefusesAnythingButOneWholeFiniteNumber) {
  // 1e39 is a valid decimal but exceeds the largest float, about 3.4e38. Spaces, a leading plus,
  // hex and full-width digits are refused too.
  for (const char* bad : {"",     "-",    ".",   "-.",   "e5",  "1e",  "1e+",  " 1",    "1 ",    "+1",   "1.5x",
                          "1..5", "0x10", "inf", "-inf", "nan", "NaN", "1e39", "-1e39", "1e400", "１２", "1,5"}) {
    float v = 7;
    EXPECT_FALSE(NumberText::ParseFloat(bad, v)) << '"' << bad << '"';
    EXPECT_EQ(v, 7) << "a refused text leaves the value alone: " << bad;
  }
}
