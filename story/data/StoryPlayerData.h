#pragma once
// The prepared chapter: which lines the story scene plays next, and who they belong to.
#include <cstdint>
#include <vector>

#include "story/data/StoryDataClass.h"

struct StoryPlayerData {
  bool IsAllOver = false;  // the all-routes story
  int32_t Price = 0;       // money to pay to enter
  int32_t Character_Index = 0;
  int32_t Story_Index = 1;  // position in the route's chapter list
  int32_t Chapter = 0;      // chapter number of the first line
  int32_t SelectEventIndex = 0;
  // The library's own line list, shared and never changed; an empty list until a chapter is prepared.
  const std::vector<StoryDataClass>* Story_Data = &kNoLines;

  static inline const std::vector<StoryDataClass> kNoLines{};
};
