#include "settings/ExportReminderControl.h"

#include <algorithm>

#include "core/SaveBackups.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SaveExchange.h"
#include "widgets/DialogClass.h"

namespace {
constexpr const char* kReminderKey = "ExportReminder";
}

bool ExportReminderControl::Due(int storageKept, int64_t now, int64_t last, bool endingSince) {
  if (storageKept != 0) return false;
  return endingSince || (last > 0 && now - last >= kEverySeconds);
}

void ExportReminderControl::Update() {
  Waited += Runtime::Current()->time.deltaTime;
  ISaveExchange* exchange = ISaveExchange::Current();
  // The browser answers whether it keeps the storage a moment after the page opens.
  if (Waited < kDelaySeconds || !exchange || exchange->StorageKept() < 0) return;
  SetEnabled(false);  // one look per visit of the home page
  if (exchange->StorageKept() == 1) return;
  Runtime* rt = Runtime::Current();
  IPrefStore& prefs = rt->prefs();
  const int64_t now = rt->clock().UtcSeconds();
  const int64_t last = prefs.GetInt(kReminderKey);
  const auto backups = SaveBackups::List();
  const bool endingSince = std::any_of(backups.begin(), backups.end(), [&](const SaveBackups::Listed& b) {
    return b.entry.reason == "ending" && b.entry.utc > last;
  });
  if (last == 0 && !endingSince) {
    prefs.SetInt(kReminderKey, static_cast<int32_t>(now));  // the count starts at the first visit
    return;
  }
  if (!Due(0, now, last, endingSince)) return;
  prefs.SetInt(kReminderKey, static_cast<int32_t>(now));
  Log::Info("提醒匯出存檔（瀏覽器沒有保證保留存檔）");
  if (Reminder_Dialog) Reminder_Dialog->SetMessage();
}
