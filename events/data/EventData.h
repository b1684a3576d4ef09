#pragma once
// One answer of an event chapter, as an answer item of the event tree holds it.
#include <cstdint>
#include <string>

#include "platform/Fields.h"

struct EventData {
  int32_t Beau = -1;  // route scored, as character index minus 1; -1 none
  int32_t Value = 0;  // points
  std::string Text;

  FIELDS(Beau, Value, Text)
};
