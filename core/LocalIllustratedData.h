#pragma once
// Unlock state of one gallery entry, stored in the lists "Girl_Illustrated_Data" and
// "Guest_Illustrated_Data".
#include <cstdint>

#include "platform/Fields.h"

struct LocalIllustratedData {
  int32_t Index = 0;   // position in the gallery catalogue
  int32_t Status = 0;  // 0 locked, 1 unlocked

  FIELDS(Index, Status)
};
