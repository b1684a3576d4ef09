#pragma once
// What the save data needs from components of other subsystems. Each interface is implemented by
// the one component named beside it; the save data finds that component as the single live
// instance of the interface, so it never includes the work scene's headers.
#include <vector>

#include "core/WorkGuestData.h"

// GuestControl: the guests now on the work floor, as its Guest_Pool's SaveTempGuestData() gives them.
class IGuestCrowd {
 public:
  virtual ~IGuestCrowd() = default;
  virtual std::vector<WorkGuestData> SaveTempGuestData() = 0;
};

// WorkTimeDataControl: settles the time spent away from the work scene.
class IWorkClock {
 public:
  virtual ~IWorkClock() = default;
  virtual void GetCurrentTime() = 0;
};
