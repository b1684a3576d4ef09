#include "gallery/data/IllustratedDataControl.h"

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "story/data/StoryDataControl.h"

namespace {
// Loads one catalogue; a missing or unreadable one is logged and stays empty, the others still load.
void LoadCatalogue(const std::string& path, std::string& json, std::vector<IllustratedDataClass>& list) {
  auto text = Runtime::Current()->resources().LoadText(path);
  if (!text) {
    Log::Error("找不到圖鑑資料：" + path);
    return;
  }
  json = *text;
  std::string error;
  if (!JsonCodec::FromText(json, list, path, error)) {
    Log::Error("圖鑑資料無法讀取：" + error);
    list.clear();
    return;
  }
  // Unlock records go by position and pictures by ID: a mismatch shows the wrong picture.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].ID != static_cast<int32_t>(i))
      Log::Error("圖鑑資料 " + path + " 第 " + std::to_string(i) + " 項的 ID 是 " + std::to_string(list[i].ID));
}

std::shared_ptr<Sprite> Load(const std::string& path) { return Runtime::Current()->resources().LoadSprite(path); }
}  // namespace

void IllustratedDataControl::Awake() {
  StoryData_Control = Runtime::Current()->Find<StoryDataControl>();
  LoadCatalogue("TextAsset/Illustrated/Girl_IllustratedData", Girl_Illustrated_Json, Girl_IllustratedData_List);
  LoadCatalogue("TextAsset/Illustrated/Guest_IllustratedData", Guest_Illustrated_Json, Guest_IllustratedData_List);
  LoadCatalogue("TextAsset/Illustrated/CG_IllustratedData", CG_Illustrated_Json, CG_IllustratedData_List);
}

std::shared_ptr<Sprite> IllustratedDataControl::GetIcon(const std::string& _type, int _Index) const {
  const std::string id = std::to_string(_Index);
  if (_type == "Girl") return Load("Image/Girl_Icon/Icon_" + id);
  if (_type == "Guest") return Load("Image/Guest_Icon/Icon_" + id);
  if (_type == "CG") return Load("Image/CG_Icon/Icon_" + id);
  return nullptr;
}

std::shared_ptr<Sprite> IllustratedDataControl::GetPicture(const std::string& _type, int _Index) const {
  const std::string id = std::to_string(_Index);
  if (_type == "Girl") return LoadOrReport("Image/Girl/Picture_" + id);
  if (_type == "Guest") return LoadOrReport("Image/Guest/Picture_" + id);
  if (_type != "CG") return nullptr;
  if (_Index < 0 || _Index >= static_cast<int>(CG_IllustratedData_List.size())) {
    Log::Error("劇情圖鑑沒有第 " + id + " 項");
    return nullptr;
  }
  return GetStoryPicture(CG_IllustratedData_List[_Index].Picture);
}

// The story library's own folder of backgrounds, read here so a missing one is reported once with
// its path instead of on every look.
std::shared_ptr<Sprite> IllustratedDataControl::GetStoryPicture(const std::string& _name) const {
  return LoadOrReport("Image/StoryBackground/" + _name);
}

std::shared_ptr<Sprite> IllustratedDataControl::LoadOrReport(const std::string& path) const {
  auto sprite = Load(path);
  if (!sprite && reported_.insert(path).second) Log::Error("找不到圖片：" + path);
  return sprite;
}
