#include "events/data/EventDataControl.h"

#include <algorithm>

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
// The files of a folder in character order, named "<prefix>_<index>" or "<prefix>_<index>_...":
// one that is missing is named and held by an empty list, so the characters after it keep their own.
std::vector<TextAsset> ByCharacter(std::vector<TextAsset> files, const std::string& folder, const std::string& prefix) {
  for (size_t i = 0; i < 5; ++i) {
    const std::string expected = prefix + "_" + std::to_string(i);
    if (i < files.size() && (files[i].name == expected || files[i].name.rfind(expected + "_", 0) == 0)) continue;
    Log::Error("找不到角色 " + std::to_string(i) + " 的檔案：" + folder + "/" + expected + "_*.json");
    files.insert(files.begin() + static_cast<std::ptrdiff_t>(std::min(i, files.size())), TextAsset{expected, "[]"});
  }
  return files;
}
}  // namespace

void EventDataControl::Awake() {
  auto& store = Runtime::Current()->resources();
  EventResultJson_Arr = ByCharacter(store.LoadAllTexts(kResultFolder), kResultFolder, "Result");
  EventDataJson_Arr = ByCharacter(store.LoadAllTexts(kEventFolder), kEventFolder, "Event");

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
