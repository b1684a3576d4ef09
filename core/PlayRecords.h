#pragma once
// Counters of the whole save for the records page, each under an integer key of its own; all start
// at 0 (on a save from before they existed too) and stop at the 32-bit limit instead of wrapping.
#include <cstdint>

struct PlayRecords {
  static constexpr const char* kPlayTimeKey = "PlayTime";          // seconds the game has run
  static constexpr const char* kGuestsServedKey = "GuestsServed";  // guests delivered in the shop
  static constexpr const char* kMoneyEarnedKey = "MoneyEarned";    // money gained in all, before spending
  int32_t PlayTime = 0;
  int32_t GuestsServed = 0;
  int32_t MoneyEarned = 0;
};
