#pragma once
// The story library: every chapter file, loaded once when the component is created, grouped by
// route, with each folder's choice lines numbered across its files.
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Component.h"
#include "story/data/CharacterStoryData.h"

class StoryDataControl : public Component {
 public:
  COMPONENT(StoryDataControl)

  // Chapter files as listed, by route.
  std::vector<TextAsset> Common_StoryDataJson_Arr;
  std::vector<TextAsset> CharacterA_StoryDataJson_Arr;
  std::vector<TextAsset> CharacterB_StoryDataJson_Arr;
  std::vector<TextAsset> CharacterC_StoryDataJson_Arr;
  std::vector<TextAsset> CharacterD_StoryDataJson_Arr;
  TextAsset All_End_StoryDataJson;

  // Chapters by story index.
  std::vector<CharacterStoryData> Common_StoryData_List;
  std::vector<CharacterStoryData> CharacterA_StoryData_List;
  std::vector<CharacterStoryData> CharacterB_StoryData_List;
  std::vector<CharacterStoryData> CharacterC_StoryData_List;
  std::vector<CharacterStoryData> CharacterD_StoryData_List;
  // Endings: position 0 is ending 1, position 1 ending 2.
  std::vector<CharacterStoryData> CharacterA_End_StoryData_List;
  std::vector<CharacterStoryData> CharacterB_End_StoryData_List;
  std::vector<CharacterStoryData> CharacterC_End_StoryData_List;
  std::vector<CharacterStoryData> CharacterD_End_StoryData_List;
  CharacterStoryData All_End_StoryData;

  void Awake() override;

  // The chapter list of route 0..4 (common, A..D) or of its endings (1..4); null for any other route.
  const std::vector<CharacterStoryData>* RouteList(int _CharIndex) const;
  const std::vector<CharacterStoryData>* EndList(int _CharIndex) const;

  // The file of the chapter whose lines these are ("" for lines that are not the library's).
  std::string ChapterFile(const std::vector<StoryDataClass>* lines) const;

  // Story index of the route's first chapter numbered _Value, or -1 (logged).
  int GetStoryIndex(int _CharIndex, int _Value) const;

  // Pictures by file name; null (logged) when missing.
  std::shared_ptr<Sprite> GetStoryPic(const std::string& str) const;
  std::shared_ptr<Sprite> GetStoryPicNo(const std::string& _CharacherName, int index) const;
  std::shared_ptr<Sprite> GetStoryBackground(const std::string& str) const;

  // The lines of one chapter file; a file that does not parse is logged (with source) and gives no
  // lines, an empty file is logged too.
  static std::vector<StoryDataClass> ParseChapter(const std::string& text, const std::string& source);

  // Loading steps: fill a list from a folder's files / from a route's ending folder.
  void SetData(const std::vector<TextAsset>& _TxtAsset_Arr, std::vector<CharacterStoryData>& _List,
               const std::string& _name);
  void SetEndData(std::vector<CharacterStoryData>& _List, const std::string& _name);
  static void FillChapterGaps(std::vector<CharacterStoryData>& _List, int first, const std::string& _name);
};
