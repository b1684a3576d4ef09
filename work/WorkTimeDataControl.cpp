#include "work/WorkTimeDataControl.h"

#include <charconv>

#include "core/LocalDataControl.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "work/GuestControl.h"
#include "work/WelcomeBackControl.h"

void WorkTimeDataControl::Awake() {
  Guest_Control = Runtime::Current()->Find<GuestControl>();
  LocalData_Control = Runtime::Current()->Find<LocalDataControl>();
}

int64_t WorkTimeDataControl::DateTimeToStamp(int64_t time) const {
  return time - Runtime::Current()->clock().UtcOffsetSeconds();
}

int64_t WorkTimeDataControl::ReadStamp(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || p != end) {
    Log::Error("打工時間不是數字，當作 0：" + text);
    return 0;
  }
  return value;
}

void WorkTimeDataControl::GetCurrentTime() {
  if (!LocalData_Control) return;
  CurrentTime = DateTimeToStamp(Runtime::Current()->clock().LocalSeconds());
  const int64_t stored = ReadStamp(LocalData_Control->Player_Data.WorkTime);
  const int before = Guest_Control ? Guest_Control->CurrentNum : 0;
  // A clock set back before the stored time adds nothing; the stored time stays until it passes.
  if (stored < CurrentTime && Guest_Control) Guest_Control->SpawnLastTimeGuest(CurrentTime - stored);
  // The guests of the time away and the time that brought them are stored together: a crash right
  // after the return neither loses them nor brings them twice.
  LocalData_Control->SaveWorkFloor();
  // A stamp of 0 (a damaged record) is no absence the player would recognise.
  if (WelcomeBack_Control && stored > 0 && stored < CurrentTime)
    WelcomeBack_Control->Show(CurrentTime - stored, (Guest_Control ? Guest_Control->CurrentNum : 0) - before);
}
