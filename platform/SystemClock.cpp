/*
 * Each call reads the system time afresh; localtime_r supplies the zone offset, daylight saving
 * included, in seconds east of UTC.
 */
#include "platform/SystemClock.h"

#include <ctime>

int64_t SystemClock::UtcSeconds() const { return static_cast<int64_t>(std::time(nullptr)); }

int32_t SystemClock::UtcOffsetSeconds() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int32_t>(local.tm_gmtoff);
}
