#include "events/data/EventDataControl.h"

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace {
const std::string kEventFolder = "TextAsset/Event/Event";
const std::string kResultFolder = "TextAsset/Event/Result";

std::shared_ptr<const Json> LoadTemplate(const std::string& path) {
  auto tmpl = Runtime::Current()->resources().LoadJson(path);
  if (!tmpl) Log::Warning("找不到事件節點樣板：" + path);
  return tmpl;
}
}  // namespace

void EventDataControl::Awake() {
  auto& store = Runtime::Current()->resources();
  EventResultJson_Arr = store.LoadAllTexts(kResultFolder);
  EventDataJson_Arr = store.LoadAllTexts(kEventFolder);

  // Both arrays follow the event files: position i is character index i in both folders.
  const size_t n = EventDataJson_Arr.size();
  CharacterEvent_Arr.assign(n, CharacterEventData{});
  EventResultData_Arr.assign(n, EventResultData{});
  for (size_t i = 0; i < n; ++i) {
    CharacterEvent_Arr[i].JsonToList(EventDataJson_Arr[i].text, kEventFolder + "/" + EventDataJson_Arr[i].name);
    if (i < EventResultJson_Arr.size())
      EventResultData_Arr[i].JsonToList(EventResultJson_Arr[i].text, kResultFolder + "/" + EventResultJson_Arr[i].name);
    else
      Log::Error("事件結局檔少於事件檔，角色 " + std::to_string(i) + " 沒有結局資料");
    EventResultData_Arr[i].Index = static_cast<int32_t>(i);
  }
  if (n < 5) Log::Error("事件檔只有 " + std::to_string(n) + " 個，需要 5 個");

  Chapter_Prefab = LoadTemplate("Prefabs/Event/Chapter");
  Result_Prefab = LoadTemplate("Prefabs/Event/Result");
}

void EventDataControl::SetEventResultStatus(int _Index, int _Value) {
  if (_Index < 0 || _Index >= static_cast<int>(EventResultData_Arr.size())) {
    Log::Error("沒有角色 " + std::to_string(_Index) + " 的結局資料");
    return;
  }
  EventResultData_Arr[_Index].Status = _Value;
}
