#pragma once
// A character's endings: their names and which of them the player has reached.
#include <cstdint>
#include <string>
#include <vector>

#include "events/data/ResultData.h"

struct EventResultData {
  int32_t Index = 0;   // character index
  int32_t Status = 0;  // reached endings as bits, mirroring the save's EndIndex
  std::vector<ResultData> Result_List;

  // Replaces Result_List with the JSON array in _Txt; text that does not decode is logged with
  // _source and leaves the list empty.
  void JsonToList(const std::string& _Txt, const std::string& _source = "result file");

  FIELDS(Index, Status, Result_List)
};
