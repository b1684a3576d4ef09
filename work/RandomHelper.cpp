/*
 * Builds the seed of a weighted draw; bytes are widened to unsigned before shifting, so a high top
 * byte cannot overflow an int.
 */
#include "work/RandomHelper.h"

#include "platform/Runtime.h"

namespace RandomTool {

int32_t RandomHelper::GetRandomSeed() {
  uint8_t b[4] = {};
  Runtime::Current()->random().StrongBytes(b, 4);
  uint32_t u = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
               static_cast<uint32_t>(b[3]) << 24;
  return static_cast<int32_t>(u);
}

}  // namespace RandomTool
