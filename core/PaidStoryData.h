#pragma once
// The chapter the player has paid for and not finished yet, stored as JSON under "PaidStory" (""
// when there is none). A chapter quit half way, or cut short by a crash or a flat battery, is
// offered again at no charge until it is finished.
#include <cstdint>

#include "platform/Fields.h"

struct PaidStoryData {
  int32_t Character_Index = 0;  // route of the chapter
  int32_t Story_Index = 0;      // its position in the route's chapter list
  int32_t Chapter = 0;          // chapter number of its first line
  int32_t IsEnd = 0;            // the player's IsEnd when it was bought: a route's ending chapter

  FIELDS(Character_Index, Story_Index, Chapter, IsEnd)
};
