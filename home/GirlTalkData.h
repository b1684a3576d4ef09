#pragma once
// One record of a home-girl talk file: three lines for one chapter or ending.
#include <cstdint>
#include <string>

#include "platform/Fields.h"

struct GirlTalkData {
  int32_t Chapter = 0;  // not read: records are looked up by position
  std::string TalkDataA;
  std::string TalkDataB;
  std::string TalkDataC;

  bool empty() const { return TalkDataA.empty() && TalkDataB.empty() && TalkDataC.empty(); }

  FIELDS(Chapter, TalkDataA, TalkDataB, TalkDataC)
};
