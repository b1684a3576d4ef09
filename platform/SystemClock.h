#pragma once
// The device's wall clock and time zone.
#include "platform/Services.h"

class SystemClock : public IClock {
 public:
  int64_t UtcSeconds() const override;
  int32_t UtcOffsetSeconds() const override;
};
