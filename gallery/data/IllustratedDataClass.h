#pragma once
// One gallery catalogue entry.
#include <cstdint>
#include <string>

#include "platform/Fields.h"

struct IllustratedDataClass {
  int32_t ID = 0;  // equals the entry's position in its catalogue
  std::string Name;
  std::string Explanation;
  std::string Icon;     // carried in the files; icons are found by ID
  std::string Picture;  // story pictures: the background that is the picture

  FIELDS(ID, Name, Explanation, Icon, Picture)
};
