#pragma once
// The guest catalogue's records: what each guest type pays, and one row of the weight table.
#include <cstdint>

#include "platform/Fields.h"

// One guest type; its ID is its position in the catalogue.
struct GuestData {
  int32_t ID = 0;
  int32_t Money = 0;        // paid on delivery, before the money bonus
  int32_t Achievement = 0;  // given on delivery, never multiplied

  FIELDS(ID, Money, Achievement)
};

// Row i of the weight table serves chapter i; type1..type8 weigh guest types 0..7.
struct GuestWeight {
  int32_t No = 0;  // a label for the table's editors; the game goes by position
  int32_t type1 = 0;
  int32_t type2 = 0;
  int32_t type3 = 0;
  int32_t type4 = 0;
  int32_t type5 = 0;
  int32_t type6 = 0;
  int32_t type7 = 0;
  int32_t type8 = 0;

  // Weight of guest type _Index (0..7); any other index weighs 0.
  int32_t GetValue(int _Index) const {
    switch (_Index) {
      case 0:
        return type1;
      case 1:
        return type2;
      case 2:
        return type3;
      case 3:
        return type4;
      case 4:
        return type5;
      case 5:
        return type6;
      case 6:
        return type7;
      case 7:
        return type8;
      default:
        return 0;
    }
  }

  FIELDS(No, type1, type2, type3, type4, type5, type6, type7, type8)
};
