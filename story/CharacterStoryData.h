#pragma once
// One chapter of the story library.
#include <cstdint>
#include <vector>

#include "platform/Json.h"
#include "story/StoryDataClass.h"

struct CharacterStoryData {
  int32_t SelectEventIndex = 0;  // number of the chapter's last choice line within its folder
  std::vector<StoryDataClass> StoryData_List;

  FIELDS(SelectEventIndex, StoryData_List)
};
