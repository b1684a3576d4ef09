/*
 * Collects the Shake components below its object on waking, then plays one of them per request at
 * the strength held in Power.
 */
#include "story/StoryShakeControl.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "story/Shake.h"

void StoryShakeControl::Awake() {
  Shake_Arr.clear();
  gameObject()->GetComponentsInChildren<Shake>(Shake_Arr, true);
}

void StoryShakeControl::StoryShake(int Index) {
  size_t target = Index == 0 ? 1 : 0;
  // With one target collected, index 0 asks for slot 1, so the request is logged and dropped.
  if (target >= Shake_Arr.size()) {
    Log::Error("震動目標不足：要第 " + std::to_string(target) + " 個，只有 " + std::to_string(Shake_Arr.size()) +
               " 個");
    return;
  }
  Shake_Arr[target]->ShakePlay(Power);
}
