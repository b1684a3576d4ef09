#pragma once
// One event chapter of a character's event file: a story choice as the event page shows it.
#include <cstdint>
#include <string>

#include "platform/Fields.h"

struct ChapterData {
  int32_t ID = 0;
  std::string Chapter;  // chapter title
  std::string Question;
  std::string selectA;
  std::string selectB;
  int32_t beauA = -1;  // route scored, as character index minus 1; -1 none
  int32_t beauB = -1;
  int32_t PointA = 0;
  int32_t PointB = 0;
  // Copies of the save's answer state, overwritten from the save before every use.
  int32_t SelectStatus = 0;
  int32_t OpenStatus = 0;

  FIELDS(ID, Chapter, Question, selectA, selectB, beauA, beauB, PointA, PointB, SelectStatus, OpenStatus)
};
