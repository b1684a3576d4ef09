#include "story/StoryControl.h"

#include "core/LocalDataControl.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "story/data/StoryDataControl.h"

namespace {
const char* kPriceFile = "TextAsset/Economy/Price";

struct PriceTable {
  std::vector<int32_t> Price_Arr;
  FIELDS(Price_Arr)
};

// Route chapters are numbered on from the common route; these offsets bring every route's first
// chapter to price slot 8.
int PriceOffset(int route) {
  // Route B's chapter 11 gives 11 - 3 = slot 8. The index is not checked, so route must be 0 to 4.
  static const int kOffsets[] = {0, 0, 3, 5, 7};
  return kOffsets[route];
}

// Price slot of each route's ending (index = route).
int EndingSlot(int route) {
  static const int kSlots[] = {0, 10, 9, 9, 8};
  return kSlots[route];
}
}  // namespace

void StoryControl::Awake() {
  LocalData_Control = Runtime::Current()->Find<LocalDataControl>();
  StoryData_Control = Runtime::Current()->Find<StoryDataControl>();
  LoadPrices();
}

std::vector<int32_t> StoryControl::DefaultPrices() {
  std::vector<int32_t> prices;
  for (int i = 0; i < 18; ++i) prices.push_back(20 * (i + 1));
  return prices;
}

// Every failure leaves the table empty, which the last line turns into the built-in prices.
void StoryControl::LoadPrices() {
  auto text = Runtime::Current()->resources().LoadText(kPriceFile);
  PriceTable table;
  std::string error;
  if (!text) {
    Log::Warning(std::string("找不到價格表，改用內建價格：") + kPriceFile);
  } else if (!JsonCodec::FromText(*text, table, kPriceFile, error)) {
    Log::Error("價格表無法讀取，改用內建價格：" + error);
    table.Price_Arr.clear();
  } else if (table.Price_Arr.size() < 11) {
    // Route A's ending uses slot 10, so a usable table needs at least 11 entries.
    Log::Error(std::string("價格表少於 11 格，改用內建價格：") + kPriceFile);
    table.Price_Arr.clear();
  }
  Price_Arr = table.Price_Arr.empty() ? DefaultPrices() : table.Price_Arr;
}

int32_t StoryControl::PriceAt(int slot, bool quiet) const {
  if (slot >= 0 && slot < static_cast<int>(Price_Arr.size())) return Price_Arr[slot];
  // A chapter numbered past the table costs what the last slot costs rather than nothing.
  if (!quiet) Log::Error("價格表沒有第 " + std::to_string(slot) + " 格");
  return Price_Arr.empty() ? 0 : (slot < 0 ? Price_Arr.front() : Price_Arr.back());
}

void StoryControl::Prepare(StoryPlayerData& into, const CharacterStoryData& chapter, int route, int next) {
  into.Story_Data = &chapter.StoryData_List;
  into.IsAllOver = false;
  into.Chapter = chapter.StoryData_List.empty() ? 0 : chapter.StoryData_List.front().Chapter;
  into.Character_Index = route;
  into.Story_Index = next;
}

void StoryControl::SetStoryData() {
  if (!LocalData_Control) LocalData_Control = Runtime::Current()->Find<LocalDataControl>();
  if (!LocalData_Control || !StoryData_Control) {
    Log::Error("StoryControl 找不到存檔或劇情資料");
    return;
  }
  Choose(StoryPlayer_Data, false);
}

bool StoryControl::PeekStoryData(StoryPlayerData& out) const {
  out = StoryPlayer_Data;
  return LocalData_Control && StoryData_Control && Choose(out, true);
}

bool StoryControl::Choose(StoryPlayerData& into, bool quiet) const {
  const PlayerData& player = LocalData_Control->Player_Data;
  const int route = player.CharacherIndex;
  const int next = player.StoryIndex + 1;
  const bool ending = route >= 1 && route <= 4 && player.IsEnd >= 1;

  const std::vector<CharacterStoryData>* list =
      ending ? StoryData_Control->EndList(route) : StoryData_Control->RouteList(route);
  // Route D has a single ending, played whatever the end state.
  const int position = ending ? (route == 4 || player.IsEnd == 1 ? 0 : 1) : next;
  if (!list || position < 0 || position >= static_cast<int>(list->size())) {
    if (!quiet) Log::Warning("沒拿到劇情:角色:" + std::to_string(route) + "劇情編號:" + std::to_string(next));
    return false;
  }
  const CharacterStoryData& chapter = (*list)[position];
  if (ending) {
    into.Price = PriceAt(EndingSlot(route), quiet);
  } else if (route == 0) {
    into.Price = PriceAt(player.Chapter, quiet);
  } else {
    const int number = chapter.StoryData_List.empty() ? 0 : chapter.StoryData_List.front().Chapter;
    into.Price = PriceAt(number - PriceOffset(route), quiet);
  }
  // Route D asks no choices and endings none either: they keep the last chapter's choice number.
  if (!ending && route != 4) into.SelectEventIndex = chapter.SelectEventIndex;
  Prepare(into, chapter, route, next);
  return true;
}

// If the all-routes file gave no lines, HasStoryLines() is false after this.
void StoryControl::SetAllOverStoryData() {
  if (!StoryData_Control) return;
  StoryPlayer_Data.Story_Data = &StoryData_Control->All_End_StoryData.StoryData_List;
  StoryPlayer_Data.IsAllOver = true;
}

// _Index is a chapter number, not a position: GetStoryIndex finds the position, and that is what
// Story_Index receives.
void StoryControl::JumpStoryPlayerData(int _Characher_Index, int _Index) {
  if (!StoryData_Control) return;
  const int s = StoryData_Control->GetStoryIndex(_Characher_Index, _Index);
  const auto* list = StoryData_Control->RouteList(_Characher_Index);
  if (!list || s < 0) return;  // the library has logged the missing chapter
  const CharacterStoryData& chapter = (*list)[s];
  StoryPlayer_Data.Story_Data = &chapter.StoryData_List;
  StoryPlayer_Data.Chapter = chapter.StoryData_List.empty() ? 0 : chapter.StoryData_List.front().Chapter;
  StoryPlayer_Data.Character_Index = _Characher_Index;
  StoryPlayer_Data.Story_Index = s;
}
