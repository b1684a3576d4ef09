#include "story/data/StoryDataControl.h"

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace {
const std::string kRoot = "TextAsset/Story/";
// The chapter number each route starts at (common route, A, B, C, D); numbers run on across them.
constexpr int kFirstChapter[] = {0, 8, 11, 13, 15};

std::shared_ptr<Sprite> LoadPicture(const std::string& path, const std::string& name) {
  auto sprite = Runtime::Current()->resources().LoadSprite(path);
  if (!sprite) Log::Error("找不到圖片：" + name);
  return sprite;
}
}  // namespace

// A file that does not parse still takes its place in the list (empty), so the story indexes of
// the files after it stay right.
std::vector<StoryDataClass> StoryDataControl::ParseChapter(const std::string& text, const std::string& source) {
  std::vector<StoryDataClass> lines;
  std::string error;
  if (!JsonCodec::FromText(text, lines, source, error)) {
    Log::Error("劇情檔無法讀取：" + error);
    lines.clear();
  } else if (lines.empty()) {
    Log::Error("劇情檔是空的：" + source);
  }
  // A choice that jumps to its own line would show itself for ever; the player goes on to the
  // next line instead (StorySelectControl), and the file is named here.
  for (size_t i = 0; i < lines.size(); ++i) {
    const StoryDataClass& line = lines[i];
    const int self = static_cast<int>(i);
    if (line.selectA != "n" && (line.JumpA == self || line.JumpB == self))
      Log::Error("劇情檔 " + source + " 第 " + std::to_string(i) + " 行的選項跳回同一行，播放時改往下一行");
  }
  return lines;
}

void StoryDataControl::Awake() {
  auto& store = Runtime::Current()->resources();
  Common_StoryDataJson_Arr = store.LoadAllTexts(kRoot + "Common");
  CharacterA_StoryDataJson_Arr = store.LoadAllTexts(kRoot + "CharacterA");
  CharacterB_StoryDataJson_Arr = store.LoadAllTexts(kRoot + "CharacterB");
  CharacterC_StoryDataJson_Arr = store.LoadAllTexts(kRoot + "CharacterC");
  CharacterD_StoryDataJson_Arr = store.LoadAllTexts(kRoot + "CharacterD");
  auto allEnd = store.LoadText(kRoot + "All_End/END8");
  if (allEnd)
    All_End_StoryDataJson = {"END8", *allEnd};
  else
    Log::Error("找不到全破劇情：" + kRoot + "All_End/END8");

  SetData(Common_StoryDataJson_Arr, Common_StoryData_List, "Common");
  SetData(CharacterA_StoryDataJson_Arr, CharacterA_StoryData_List, "CharacterA");
  SetData(CharacterB_StoryDataJson_Arr, CharacterB_StoryData_List, "CharacterB");
  SetData(CharacterC_StoryDataJson_Arr, CharacterC_StoryData_List, "CharacterC");
  SetData(CharacterD_StoryDataJson_Arr, CharacterD_StoryData_List, "CharacterD");
  FillChapterGaps(Common_StoryData_List, kFirstChapter[0], "Common");
  FillChapterGaps(CharacterA_StoryData_List, kFirstChapter[1], "CharacterA");
  FillChapterGaps(CharacterB_StoryData_List, kFirstChapter[2], "CharacterB");
  FillChapterGaps(CharacterC_StoryData_List, kFirstChapter[3], "CharacterC");
  FillChapterGaps(CharacterD_StoryData_List, kFirstChapter[4], "CharacterD");
  SetEndData(CharacterA_End_StoryData_List, "CharacterA");
  SetEndData(CharacterB_End_StoryData_List, "CharacterB");
  SetEndData(CharacterC_End_StoryData_List, "CharacterC");
  SetEndData(CharacterD_End_StoryData_List, "CharacterD");
  All_End_StoryData.File = "All_End/END8";
  if (allEnd) All_End_StoryData.StoryData_List = ParseChapter(*allEnd, kRoot + All_End_StoryData.File);
}

void StoryDataControl::SetData(const std::vector<TextAsset>& _TxtAsset_Arr, std::vector<CharacterStoryData>& _List,
                               const std::string& _name) {
  // Choices are numbered across the whole folder: the k-th choice is the route's k-th event.
  int counter = 0;
  for (const auto& file : _TxtAsset_Arr) {
    CharacterStoryData& chapter = _List.emplace_back();
    chapter.File = _name + "/" + file.name;
    chapter.StoryData_List = ParseChapter(file.text, kRoot + chapter.File);
    for (const auto& line : chapter.StoryData_List) {
      if (line.selectA != "n") chapter.SelectEventIndex = counter++;
    }
  }
}

// A chapter file gone from a route would let the next one take its place, its price and its
// position in the saved progress: the gap is named and held by an empty chapter, which the game
// treats as it treats a file that does not parse.
void StoryDataControl::FillChapterGaps(std::vector<CharacterStoryData>& _List, int first, const std::string& _name) {
  int expected = first;
  for (size_t i = 0; i < _List.size(); ++i) {
    if (_List[i].StoryData_List.empty()) {
      ++expected;  // unreadable: it holds its own place
      continue;
    }
    const int chapter = _List[i].StoryData_List.front().Chapter;
    for (; expected < chapter; ++expected, ++i) {
      Log::Error("找不到第 " + std::to_string(expected) + " 章的劇情檔（" + kRoot + _name + "），該章以空白劇情代替");
      CharacterStoryData gap;
      gap.File = _name + "/(missing chapter " + std::to_string(expected) + ")";
      _List.insert(_List.begin() + static_cast<std::ptrdiff_t>(i), gap);
    }
    expected = chapter + 1;
  }
}

void StoryDataControl::SetEndData(std::vector<CharacterStoryData>& _List, const std::string& _name) {
  SetData(Runtime::Current()->resources().LoadAllTexts(kRoot + _name + "_End"), _List, _name + "_End");
}

const std::vector<CharacterStoryData>* StoryDataControl::RouteList(int _CharIndex) const {
  switch (_CharIndex) {
    case 0:
      return &Common_StoryData_List;
    case 1:
      return &CharacterA_StoryData_List;
    case 2:
      return &CharacterB_StoryData_List;
    case 3:
      return &CharacterC_StoryData_List;
    case 4:
      return &CharacterD_StoryData_List;
    default:
      return nullptr;
  }
}

const std::vector<CharacterStoryData>* StoryDataControl::EndList(int _CharIndex) const {
  switch (_CharIndex) {
    case 1:
      return &CharacterA_End_StoryData_List;
    case 2:
      return &CharacterB_End_StoryData_List;
    case 3:
      return &CharacterC_End_StoryData_List;
    case 4:
      return &CharacterD_End_StoryData_List;
    default:
      return nullptr;
  }
}

std::string StoryDataControl::ChapterFile(const std::vector<StoryDataClass>* lines) const {
  if (lines == &All_End_StoryData.StoryData_List) return All_End_StoryData.File;
  for (int route = 0; route <= 4; ++route)
    for (const auto* list : {RouteList(route), EndList(route)}) {
      if (!list) continue;
      for (const auto& chapter : *list)
        if (&chapter.StoryData_List == lines) return chapter.File;
    }
  return "";
}

int StoryDataControl::GetStoryIndex(int _CharIndex, int _Value) const {
  if (const auto* list = RouteList(_CharIndex)) {
    for (size_t i = 0; i < list->size(); ++i) {
      const auto& lines = (*list)[i].StoryData_List;
      if (!lines.empty() && lines.front().Chapter == _Value) return static_cast<int>(i);
    }
  }
  Log::Warning("找不到腳色：" + std::to_string(_CharIndex) + "的第:" + std::to_string(_Value) + "章");
  return -1;
}

std::shared_ptr<Sprite> StoryDataControl::GetStoryPic(const std::string& str) const {
  return LoadPicture("Image/StoryPic/" + str, str);
}

std::shared_ptr<Sprite> StoryDataControl::GetStoryPicNo(const std::string& _CharacherName, int index) const {
  std::string name = _CharacherName + "_" + std::to_string(index);
  return LoadPicture("Image/StoryPicNo/" + name, name);
}

std::shared_ptr<Sprite> StoryDataControl::GetStoryBackground(const std::string& str) const {
  return LoadPicture("Image/StoryBackground/" + str, str);
}
