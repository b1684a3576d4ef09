#pragma once
// A wall clock that moves only when told: headless runs advance it with every frame.
#include "platform/Services.h"

class ManualClock : public IClock {
 public:
  explicit ManualClock(double utc = 1767225600, int32_t offset = 8 * 3600) : utc_(utc), offset_(offset) {}
  int64_t UtcSeconds() const override { return static_cast<int64_t>(utc_); }
  int32_t UtcOffsetSeconds() const override { return offset_; }
  void Advance(double seconds) { utc_ += seconds; }
  void Set(double utc) { utc_ = utc; }

 private:
  double utc_;
  int32_t offset_;
};
