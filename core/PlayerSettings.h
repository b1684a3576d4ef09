#pragma once
// The player's reading and sound settings beyond the two sound switches: one integer key each,
// with its range and the value a missing key reads as. A stored value outside its range is set
// aside and reads as the default, as a damaged value does everywhere else.
#include <cstdint>

enum class PlayerSetting : int {
  TextSpeed,            // 0 slow, 1 normal, 2 fast
  AutoSpeed,            // auto's pause: 0 slow, 1 normal, 2 fast
  TextSize,             // dialogue, name plate and backlog: 0 small, 1 normal, 2 large
  SkipUnread,           // 1: fast-forward passes unread lines too
  ContinueAfterChoice,  // 1: auto and fast-forward go on after a pick
  ReducedMotion,        // 1: no shakes, a short cross-fade, pop-ins that only fade
  BGMVolume,            // music gain after its fades, percent in steps of 10
  SEVolume,             // sound-effect gain, percent in steps of 10
  Count
};

struct PlayerSettingRange {
  const char* key;
  int32_t low, high, fallback;
};

inline constexpr PlayerSettingRange kPlayerSettings[] = {
    {"TextSpeed", 0, 2, 1},      {"AutoSpeed", 0, 2, 1},           {"TextSize", 0, 2, 1},
    {"SkipUnread", 0, 1, 0},     {"ContinueAfterChoice", 0, 1, 0}, {"ReducedMotion", 0, 1, 0},
    {"BGM_Volume", 0, 100, 100}, {"SE_Volume", 0, 100, 100},
};
static_assert(sizeof(kPlayerSettings) / sizeof(kPlayerSettings[0]) == static_cast<int>(PlayerSetting::Count));

inline const PlayerSettingRange& RangeOf(PlayerSetting s) { return kPlayerSettings[static_cast<int>(s)]; }
