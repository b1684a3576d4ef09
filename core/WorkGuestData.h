#pragma once
// One guest of the saved crowd on the work scene, stored in the list "TempGuestList".
#include <cstdint>
#include <string>

#include "platform/Fields.h"

struct WorkGuestData {
  int32_t Type = 0;   // guest type: ID of its catalogue record
  std::string Pos_X;  // world position, text rounded to one decimal
  std::string Pos_Y;
  std::string Pos_Z;
  int32_t Stauts = 0;  // 1 when the guest was knocked down when saved

  FIELDS(Type, Pos_X, Pos_Y, Pos_Z, Stauts)
};
