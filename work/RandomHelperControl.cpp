/*
 * Turns the player's chapter into a list of weighted guest types and draws one from it per
 * request. The list is built in Awake from a single row of the weight table, and GetRandomValue
 * does not look at the chapter again.
 */
#include "work/RandomHelperControl.h"

#include "core/LocalDataControl.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "work/data/GuestDataControl.h"

using RandomTool::RandomHelper;
using RandomTool::RandomObject;

void RandomHelperControl::Awake() {
  Runtime* rt = Runtime::Current();
  LocalData_Control = rt->Find<LocalDataControl>();
  GuestData_Control = rt->Find<GuestDataControl>();
  RandomList->clear();
  if (!LocalData_Control || !GuestData_Control) {
    Log::Error("RandomHelperControl 找不到存檔或客人資料，客人一律用第 0 種");
    return;
  }
  const int chapter = LocalData_Control->Player_Data.Chapter;
  const auto& rows = GuestData_Control->Guest_Weights_List;
  if (chapter < 0 || chapter >= static_cast<int>(rows.size())) {
    // The table is meant to cover every chapter; the last row is the closest guess for a later one.
    if (rows.empty()) {
      Log::Error("客人權重表是空的，客人一律用第 0 種");
      return;
    }
    // With five rows, chapter 7 uses row 4 and chapter -1 row 0.
    const size_t row = chapter < 0 ? 0 : rows.size() - 1;
    Log::Error("客人權重表沒有第 " + std::to_string(chapter) + " 章，改用第 " + std::to_string(row) + " 列");
    SetRandomList(rows[row]);
    return;
  }
  SetRandomList(rows[chapter]);
}

void RandomHelperControl::SetRandomList(const GuestWeight& _Data) {
  RandomList->clear();
  for (int i = 0; i < 8; ++i) {
    const int32_t w = _Data.GetValue(i);
    // The draw would still give weight 0 a chance, so such types are left out; Value keeps the
    // type, as list positions then shift.
    if (w > 0) RandomList->push_back(std::make_shared<RandomObject>(w, i));
  }
}

int RandomHelperControl::GetRandomValue() {
  // Weights 3 and 1, in that order, score 4 to 9 and 2 to 7: the second wins 6 of 36 cases, not a
  // quarter.
  auto drawn = RandomHelper::GetRandomList(RandomList, 1);
  if (!drawn || drawn->empty()) {
    if (!warnedEmpty_) Log::Error("這一章沒有可以來的客人，改用第 0 種");
    warnedEmpty_ = true;
    return 0;
  }
  return drawn->front()->Value;
}
