/*
 * Gathers the save, the event content and one preference into plain numbers and texts that the
 * records page can draw without going back to the sources. Gather only reads, and works everything
 * out anew on each call.
 */
#include "records/RecordsSummary.h"

#include <string>

#include "core/LocalDataControl.h"
#include "events/data/EventDataControl.h"
#include "platform/Services.h"

namespace {
int Unlocked(const std::vector<LocalIllustratedData>& list) {
  int n = 0;
  for (const auto& e : list) n += e.Status == 1 ? 1 : 0;
  return n;
}
}  // namespace

RecordsSummary RecordsSummary::Gather(const LocalDataControl& save, const EventDataControl* events,
                                      const IPrefStore& prefs) {
  RecordsSummary s;
  // Index 0 gets no route, so routes[0] holds character 1. The chapter totals further down do
  // include entry 0.
  for (int r = 1; r < LocalDataControl::kCharacterCount; ++r) {
    Route route{save.NameArr[r], {}};
    // A set of bits, not a position: with 2, the first ending shows as kUnseen and the second by
    // name.
    const int reached = save.LocalGameCharacterData_Arr[r].EndIndex;
    const bool named = events && r < static_cast<int>(events->EventResultData_Arr.size());
    const size_t count = named ? events->EventResultData_Arr[r].Result_List.size() : 0;
    // Ending k is bit k of EndIndex (1 the first ending, 2 the second).
    for (size_t k = 0; k < count; ++k)
      route.endings.push_back((reached >> k) & 1 ? events->EventResultData_Arr[r].Result_List[k].Result : kUnseen);
    s.routes.push_back(std::move(route));
  }
  s.girlOpen = Unlocked(save.Girl_Illustrated_Data);
  s.girlCount = static_cast<int>(save.Girl_Illustrated_Data.size());
  s.guestOpen = Unlocked(save.Guest_Illustrated_Data);
  s.guestCount = static_cast<int>(save.Guest_Illustrated_Data.size());
  auto allOver = prefs.Get("AllStoryOver");
  // Only the integer 2 opens the tab; a missing key, a text or another number leaves it closed.
  s.storyPicturesOpen = allOver && allOver->isInt && allOver->i == 2;
  for (const auto& record : save.LocalGameCharacterData_Arr)
    for (const auto& chapter : record.LocalStoryData_List) {
      ++s.chapterCount;
      s.chaptersRead += chapter.Status == 1 ? 1 : 0;
    }
  s.playSeconds = save.PlayedSeconds();
  s.guestsServed = save.Play_Records.GuestsServed;
  s.moneyEarned = save.Play_Records.MoneyEarned;
  return s;
}

std::string RecordsSummary::PlayTimeText(int32_t seconds) {
  // Whole minutes, rounded down: 59 seconds is still under a minute, and 11100 seconds is 185
  // minutes, shown as 3 hours 05.
  const int32_t minutes = seconds / 60;
  if (minutes < 1) return "不到 1 分";
  if (minutes < 60) return std::to_string(minutes) + " 分";
  const int32_t m = minutes % 60;
  return std::to_string(minutes / 60) + " 小時 " + (m < 10 ? "0" : "") + std::to_string(m) + " 分";
}
