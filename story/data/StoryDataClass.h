#pragma once
// One line of a chapter file. "n", "-1" and -1 are sentinels compared exactly by the player.
#include <cstdint>
#include <string>

#include "platform/Fields.h"

struct StoryDataClass {
  int32_t Price = 0;    // carried in the files; prices come from the price table
  int32_t Chapter = 0;  // chapter number; only the first line's value is read
  int32_t No = 0;
  std::string BGM = "n";
  std::string SE = "n";
  std::string picture = "n";
  int32_t pictureNo = -1;
  std::string background = "n";
  int32_t action = -1;  // stage action; 9 ends the chapter
  std::string view = "n";
  std::string name = "n";
  std::string text = "n";
  std::string selectA = "n";  // not "n": the line ends in an A/B choice
  int32_t beauA = -1;         // route scored, as character index minus 1; -1 none
  int32_t PointA = 0;
  int32_t JumpA = 0;  // line to continue with, in this chapter
  std::string selectB = "n";
  int32_t beauB = -1;
  int32_t PointB = 0;
  int32_t JumpB = 0;

  FIELDS(Price, Chapter, No, BGM, SE, picture, pictureNo, background, action, view, name, text, selectA, beauA, PointA,
         JumpA, selectB, beauB, PointB, JumpB)
};
