#pragma once
// One ending's name in a character's result file.
#include <string>

#include "platform/Json.h"

struct ResultData {
  std::string Result;

  FIELDS(Result)
};
