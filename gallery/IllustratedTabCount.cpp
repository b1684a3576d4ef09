/*
 * Keeps a tab label showing how many Girl or Guest entries are unlocked out of the catalogue's
 * total. Awake finds the save data and the catalogues. Update recounts from them each time, so a
 * new unlock reaches the label without any notification.
 */
#include "gallery/IllustratedTabCount.h"

#include "core/LocalDataControl.h"
#include "gallery/data/IllustratedDataControl.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

void IllustratedTabCount::Awake() {
  LocalData_Control = Runtime::Current()->Find<LocalDataControl>();
  IllustratedData_Control = Runtime::Current()->Find<IllustratedDataControl>();
  Update();
}

std::string IllustratedTabCount::Caption(const std::string& title, int open, int count) {
  return title + "\n" + std::to_string(open) + "/" + std::to_string(count);
}

void IllustratedTabCount::Update() {
  if (!Label || !LocalData_Control || !IllustratedData_Control) return;
  // Any Type other than "Girl" is counted as Guest.
  const bool girl = Type == "Girl";
  const auto& entries =
      girl ? IllustratedData_Control->Girl_IllustratedData_List : IllustratedData_Control->Guest_IllustratedData_List;
  const auto& unlocks = girl ? LocalData_Control->Girl_Illustrated_Data : LocalData_Control->Guest_Illustrated_Data;
  // Counted as the page shows them: an entry is open when its record by position says so.
  int open = 0;
  // With 15 entries and 10 records the loop stops at 10, yet the caption's total stays 15.
  for (size_t p = 0; p < entries.size() && p < unlocks.size(); ++p) open += unlocks[p].Status == 1 ? 1 : 0;
  std::string caption = Caption(Title, open, static_cast<int>(entries.size()));
  if (Label->text != caption) Label->text = std::move(caption);
}
