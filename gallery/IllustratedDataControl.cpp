/*
 * Reads three picture catalogues from text resources and turns a kind and an index into a sprite.
 * Awake fills the lists, so it has to run before a CG picture is asked for; icons and the Girl and
 * Guest pictures need only a path built from the index. A CG picture goes through its catalogue
 * entry to a background supplied by StoryDataControl.
 */
#include "gallery/IllustratedDataControl.h"

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "story/StoryDataControl.h"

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
    // Drops whatever a failed decode left behind, so the list is either whole or empty; json still
    // keeps the raw text.
    list.clear();
  }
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
  if (_type == "Girl") return Load("Image/Girl/Picture_" + id);
  if (_type == "Guest") return Load("Image/Guest/Picture_" + id);
  if (_type != "CG") return nullptr;
  // Here the index is a position in the list, not part of a path: with 12 entries, 0 to 11 pass,
  // and 12 is logged and gives null.
  if (_Index < 0 || _Index >= static_cast<int>(CG_IllustratedData_List.size())) {
    Log::Error("劇情圖鑑沒有第 " + id + " 項");
    return nullptr;
  }
  if (!StoryData_Control) return nullptr;
  return StoryData_Control->GetStoryBackground(CG_IllustratedData_List[_Index].Picture);
}
