#include "work/data/GuestDataControl.h"

#include <algorithm>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace {
const char* kCatalogue = "TextAsset/Guest/Guest_WorkData";
const char* kWeights = "TextAsset/Guest/Guest_Weights";
const char* kTemplates = "Prefabs/Work/Guest";

// False when the file is missing; a file that does not decode is logged and leaves the list empty.
template <class List>
bool LoadList(const char* path, TextAsset& asset, List& list) {
  auto text = Runtime::Current()->resources().LoadText(path);
  if (!text) {
    Log::Error(std::string("找不到客人資料：") + path);
    return false;
  }
  asset = {path, *text};
  std::string error;
  if (!JsonCodec::FromText(*text, list, path, error)) {
    Log::Error("客人資料讀不懂，略過：" + error);
    list.clear();
  } else if (list.empty()) {
    Log::Error(std::string("客人資料是空的：") + path);
  }
  return true;
}
}  // namespace

void GuestDataControl::Awake() {
  // A missing file stops the loading there, as the work scene cannot run without both.
  if (!LoadList(kCatalogue, Guest_WorkData_Json, Guest_WorkData_List)) return;
  if (!LoadList(kWeights, Guest_Weights_Json, Guest_Weights_List)) return;
  ResourceStore& res = Runtime::Current()->resources();
  for (const std::string& file : res.ListFiles(kTemplates, {".json"})) {
    const std::string path = std::string(kTemplates) + "/" + file.substr(0, file.rfind('.'));
    auto tmpl = res.LoadJson(path);
    if (!tmpl) Log::Error("找不到客人樣板：" + path);
    GuestPrefab_Arr.push_back(tmpl);
  }
  // One template per guest type of the catalogue, Guest_0 up: a gap would dress the later types
  // in their neighbours' templates.
  const auto files = res.ListFiles(kTemplates, {".json"});
  for (size_t type = 0; type < Guest_WorkData_List.size(); ++type) {
    const std::string name = "Guest_" + std::to_string(type) + ".json";
    if (std::find(files.begin(), files.end(), name) == files.end())
      Log::Error("找不到客人樣板：" + res.root() + "/" + kTemplates + "/" + name);
  }
}
