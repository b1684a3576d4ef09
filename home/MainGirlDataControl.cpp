/*
 * Loads the home girl's talk files and look templates once and decodes talk records on request.
 * Awake stores the files as raw text; GetTalkData and GetEndTalkData pick one by route and pass it
 * to Decode, which parses the whole text on each call and returns a single record. A bad route,
 * unreadable text or missing record is logged and comes back as an empty record, so a caller has
 * to test empty().
 */
#include "home/MainGirlDataControl.h"

#include <algorithm>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace {
const char* kTalkRoot = "TextAsset/MainTalk/";
const char* kRouteFolders[] = {"Common", "CharacterA", "CharacterB", "CharacterC", "CharacterD"};

// A missing file becomes an empty string, so the remaining files still load and Decode later finds
// no records in it.
std::string Load(const std::string& folder) {
  auto text = Runtime::Current()->resources().LoadText(kTalkRoot + folder + "/MainTalkData");
  if (!text) Log::Error("找不到對話檔：" + folder);
  return text ? *text : "";
}
}  // namespace

void MainGirlDataControl::Awake() {
  Common_GirlTalkData_Json = Load("Common");
  CharacterA_GirlTalkData_Json = Load("CharacterA");
  CharacterB_GirlTalkData_Json = Load("CharacterB");
  CharacterC_GirlTalkData_Json = Load("CharacterC");
  CharacterD_GirlTalkData_Json = Load("CharacterD");
  CharacterA_End_GirlTalkData_Json = Load("CharacterA_End");
  CharacterB_End_GirlTalkData_Json = Load("CharacterB_End");
  CharacterC_End_GirlTalkData_Json = Load("CharacterC_End");
  CharacterD_End_GirlTalkData_Json = Load("CharacterD_End");
  ResourceStore& res = Runtime::Current()->resources();
  GirlPrefab_Arr.clear();
  const auto files = res.ListFiles("Prefabs/Main/Girl", {".json"});
  // Templates are stored in the order ListFiles returns them, and that position is what a look
  // number selects.
  for (const std::string& file : files) {
    // Cuts the extension from the name: "Girl_3.json" becomes "Prefabs/Main/Girl/Girl_3".
    std::string path = "Prefabs/Main/Girl/" + file.substr(0, file.rfind('.'));
    if (auto t = res.LoadJson(path)) GirlPrefab_Arr.push_back(t);
  }
  // One look per heroine level (0 to 8): a gap would give the later levels the wrong look.
  for (int level = 0; !files.empty() && level <= 8; ++level) {
    const std::string name = "Girl_" + std::to_string(level) + ".json";
    if (std::find(files.begin(), files.end(), name) == files.end())
      Log::Error("找不到女主角外觀樣板：" + res.root() + "/Prefabs/Main/Girl/" + name);
  }
}

GirlTalkData MainGirlDataControl::Decode(const std::string& text, int _Index, const std::string& source) const {
  std::vector<GirlTalkData> records;
  std::string error;
  // The error names the file, not only its folder, so a broken talk file can be found.
  const std::string file = kTalkRoot + source + "/MainTalkData";
  // Empty text skips the parser, since Load has already logged the missing file; records stays
  // empty and the range check below answers.
  if (!text.empty() && !JsonCodec::FromText(text, records, file, error)) Log::Error("對話檔無法讀取：" + error);
  // A position past the file is a content fault: treated as an empty entry, not read past the end.
  if (_Index < 0 || _Index >= static_cast<int>(records.size()) || records[_Index].empty()) {
    Log::Error("沒找到對話資料：" + source + " 第 " + std::to_string(_Index) + " 筆");
    return {};
  }
  return records[_Index];
}

GirlTalkData MainGirlDataControl::GetTalkData(int _Ch_Index, int _Index) const {
  // Must stay in the same order as kRouteFolders: the text comes from this array and the name used
  // in error messages from that one.
  const std::string* files[] = {&Common_GirlTalkData_Json, &CharacterA_GirlTalkData_Json, &CharacterB_GirlTalkData_Json,
                                &CharacterC_GirlTalkData_Json, &CharacterD_GirlTalkData_Json};
  if (_Ch_Index < 0 || _Ch_Index > 4) {
    Log::Error("沒有路線 " + std::to_string(_Ch_Index) + " 的對話");
    return {};
  }
  return Decode(*files[_Ch_Index], _Index, kRouteFolders[_Ch_Index]);
}

GirlTalkData MainGirlDataControl::GetEndTalkData(int _Ch_Index, int _Index) const {
  // Route 0 has no ending file, so its place is null and keeps the other routes at their own
  // index. The check below has to go on rejecting 0, or the null would be dereferenced.
  const std::string* files[] = {nullptr, &CharacterA_End_GirlTalkData_Json, &CharacterB_End_GirlTalkData_Json,
                                &CharacterC_End_GirlTalkData_Json, &CharacterD_End_GirlTalkData_Json};
  if (_Ch_Index < 1 || _Ch_Index > 4) {
    Log::Error("沒有共通結局,方法使用錯誤");
    return {};
  }
  return Decode(*files[_Ch_Index], _Index, std::string(kRouteFolders[_Ch_Index]) + "_End");
}
