#pragma once
// The player record, stored as JSON under "PlayerData". Field order is the key order.
#include <cstdint>
#include <string>

#include "platform/Fields.h"

struct PlayerData {
  std::string Name;
  int32_t GirlLevel = 0;       // home girl's look: last finished chapter clamped 0..7, 8 after route D
  int32_t Chapter = 0;         // chapter number of the last finished chapter
  int32_t CharacherIndex = 0;  // current route
  int32_t StoryIndex = -1;     // last finished chapter's position in the route's list; -1 none yet
  int32_t Money = 0;
  int32_t Achievement = 0;
  int32_t Product = 0;         // product coupons held
  std::string WorkTime = "0";  // decimal time stamp up to which work time is settled
  int32_t Tutorial_Index = 0;  // 0 first-run tutorial pending, 1 done, 2 event tutorial done
  int32_t EventTutorial_Index = 0;
  int32_t IsEnd = 0;          // ending due in this play-through: 0 none, 1 or 2
  int32_t CharacherOver = 0;  // 0 running, 1 last chapter done, 2 ending done, 3 message shown
  int32_t IsBackTime = 0;     // 1 from play again until start-up has opened the first chapter

  FIELDS(Name, GirlLevel, Chapter, CharacherIndex, StoryIndex, Money, Achievement, Product, WorkTime, Tutorial_Index,
         EventTutorial_Index, IsEnd, CharacherOver, IsBackTime)
};
