#pragma once
// A character's event tree: its event file, one chapter per story choice in play order.
#include <string>
#include <vector>

#include "events/data/ChapterData.h"

struct CharacterEventData {
  std::vector<ChapterData> ChapterData_List;

  // Replaces the list with the JSON array in _Txt; text that does not decode is logged with
  // _source and leaves the list empty.
  void JsonToList(const std::string& _Txt, const std::string& _source = "event file");

  FIELDS(ChapterData_List)
};
