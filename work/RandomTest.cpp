/*
 * Repeats a single draw thirty times on the same list; drawing removes nothing, so the odds stay
 * equal from one draw to the next.
 */
#include "work/RandomTest.h"

#include "platform/Log.h"

using RandomTool::RandomHelper;

void RandomTest::Awake() {
  for (int i = 0; i < 30; ++i) {
    auto drawn = RandomHelper::GetRandomList(RandomList, 1);
    if (!drawn || drawn->empty()) {
      Log::Info("這次取的隨機值 權重 是:（清單是空的）");
      continue;
    }
    const auto& item = drawn->front();
    Log::Info("這次取的隨機值 權重 是:" + std::to_string(item->Weight) + "是表列內的第 " +
              std::to_string(item->Index()) + "種 ");
  }
}
