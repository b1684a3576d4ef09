#pragma once
// One step of a tutorial file (the first-run and the event tutorial share the format).
#include <cstdint>
#include <string>

#include "platform/Fields.h"

struct TutorialData {
  int32_t no = 0;       // the step after this one is the entry at position no + 1
  std::string text;     // shown in the step's text
  std::string picture;  // "n" keep the picture, "-1" hide it, else a picture's file name
  int32_t Action = -1;  // first-run tutorial only: 0 work button, 1 wait for money, 2 home button

  FIELDS(no, text, picture, Action)
};
