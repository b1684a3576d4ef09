#pragma once
// One chapter of the story library.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Fields.h"
#include "story/data/StoryDataClass.h"

struct CharacterStoryData {
  int32_t SelectEventIndex = 0;  // number of the chapter's last choice line within its folder
  std::vector<StoryDataClass> StoryData_List;
  std::string File;  // folder and file name, which names the chapter in the save (lines read); not in the file

  FIELDS(SelectEventIndex, StoryData_List)
};
