/*
 * Checks what happens to stored values that cannot be used: the raw value is copied to a numbered
 * ".corrupt." key and the read reports failure or falls back to 0.
 */
#include <gtest/gtest.h>

#include "core/PlayerData.h"
#include "core/StoredValue.h"
#include "platform/Log.h"
#include "platform/headless/MemoryPrefStore.h"
#include "platform/sqlite/SqlitePrefStore.h"
#include "tests/support/TempDir.h"

// Every damaged value is kept byte for byte under its own number; only the last five stay.
TEST(StoredValue, CopiesAsideAreNumberedWholeAndTheLastFiveKept) {
  TempDir dir;
  SqlitePrefStore prefs(dir.str() + "/prefs.sqlite3");
  ASSERT_TRUE(prefs.ok()) << prefs.error();
  Log::SetQuiet(true);
  std::vector<std::string> raws;
  for (int i = 1; i <= 7; ++i) {
    // The explicit length of 10 keeps the NUL and the byte after it; a plain literal would end at
    // the NUL.
    raws.push_back(std::string("{\"Name\":\0\xff", 10) + std::to_string(i));
    prefs.SetString("PlayerData", raws.back());
    PlayerData p;
    EXPECT_FALSE(StoredValue::Read(prefs, "PlayerData", p));
  }
  prefs.SetString("PlayerData.corrupt.x", "not a copy");  // a stray key does not count
  for (int i = 1; i <= 7; ++i) {
    SCOPED_TRACE(i);
    const std::string key = "PlayerData.corrupt." + std::to_string(i);
    if (i <= 2) {
      EXPECT_FALSE(prefs.HasKey(key));
    } else {
      EXPECT_EQ(prefs.GetString(key), raws[i - 1]);
    }
  }
  // Numbering goes on from the highest copy left.
  EXPECT_EQ(StoredValue::CopyAside(prefs, "PlayerData", "8"), "PlayerData.corrupt.8");
  // Copies 4 to 8 are now the last five, so 3 goes.
  EXPECT_FALSE(prefs.HasKey("PlayerData.corrupt.3"));
  EXPECT_TRUE(prefs.HasKey("PlayerData.corrupt.x"));
}

TEST(StoredValue, IntegersBeyondThirtyTwoBitsAreSetAside) {
  MemoryPrefStore prefs;
  prefs.values["BGM_Stuats"] = {true, 99999999999, ""};
  EXPECT_EQ(StoredValue::ReadInt(prefs, "BGM_Stuats"), 0);
  EXPECT_EQ(prefs.GetString("BGM_Stuats.corrupt.1"), "99999999999");
  // The lowest 32-bit value is still in range and is read as it stands.
  prefs.values["SE_Stuats"] = {true, -2147483648, ""};
  EXPECT_EQ(StoredValue::ReadInt(prefs, "SE_Stuats"), INT32_MIN);
}
