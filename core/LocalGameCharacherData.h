#pragma once
// One progress record per character route, stored under "LocalGameCharacterData_<index>".
#include <cstdint>
#include <vector>

#include "platform/Fields.h"

// One chapter of a route.
struct LocalStoryData {
  int32_t CharacterIndex = 0;
  int32_t StoryIndex = 0;  // position in the route's chapter list
  int32_t Status = 0;      // 0 not finished, 1 finished

  FIELDS(CharacterIndex, StoryIndex, Status)
};

// One event chapter (one story choice) of a character.
struct LocalEventData {
  int32_t CharacterIndex = 0;
  int32_t Chapter = 0;       // position in the character's event list
  int32_t SelectStatus = 0;  // 0 no answer, 1 answer "A", 2 answer "B"
  int32_t OpenStatus = 0;    // 0 never answered, 1 answered (same as before), 2 last answer changed

  FIELDS(CharacterIndex, Chapter, SelectStatus, OpenStatus)
};

struct LocalGameCharacherData {
  std::vector<LocalStoryData> LocalStoryData_List;
  std::vector<LocalEventData> LocalEventData_List;
  int32_t Socre = 0;
  bool IsOpen = false;
  int32_t EndIndex = 0;  // endings seen as bits: 1 ending 1, 2 ending 2

  FIELDS(LocalStoryData_List, LocalEventData_List, Socre, IsOpen, EndIndex)
};
