#pragma once
// One ending's name in a character's result file.
#include <string>

#include "platform/Fields.h"

struct ResultData {
  std::string Result;

  FIELDS(Result)
};
