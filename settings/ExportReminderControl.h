#pragma once
// On the home page, where the browser may clear the site's storage (no persistent storage: a
// Safari tab, a phone after seven days without a visit): a reminder to export the save, after an
// ending and otherwise once three days have passed since the last one; never in the story, which
// is another scene. The last reminder's time is stored under "ExportReminder" (UTC seconds).
#include <cstdint>

#include "platform/Component.h"

class DialogClass;

class ExportReminderControl : public Component {
 public:
  COMPONENT(ExportReminderControl)
  static constexpr int64_t kEverySeconds = int64_t{3} * 24 * 3600;
  static constexpr float kDelaySeconds = 1.5f;  // after the home page opens, past its own messages
  DialogClass* Reminder_Dialog = nullptr;       // design-time
  float Waited = 0;

  void Update() override;
  // Whether a reminder is due now: storage that may be cleared, and an ending backed up since the
  // last reminder or kEverySeconds gone by. The first visit only starts the count.
  static bool Due(int storageKept, int64_t now, int64_t last, bool endingSince);
};
