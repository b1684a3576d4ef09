#pragma once
// The work clock: turns the time since the shop was last left into guests, and stores the time.
#include <cstdint>
#include <string>

#include "core/SaveHooks.h"
#include "platform/Component.h"

class GuestControl;
class LocalDataControl;
class WelcomeBackControl;

class WorkTimeDataControl : public Component, public IWorkClock {
 public:
  COMPONENT(WorkTimeDataControl)
  WelcomeBackControl* WelcomeBack_Control = nullptr;  // design time: the banner for a return

  void Awake() override;
  void GetCurrentTime() override;
  // Unix time of a local wall time (the clock's LocalSeconds form), in 64 bits so that time away
  // still counts after January 2038.
  int64_t DateTimeToStamp(int64_t time) const;
  // The stored work time as a number; text that is not one counts as 0 (logged).
  static int64_t ReadStamp(const std::string& text);

 private:
  GuestControl* Guest_Control = nullptr;
  LocalDataControl* LocalData_Control = nullptr;
  int64_t CurrentTime = 0;
  int32_t TempInt = 0;
};
