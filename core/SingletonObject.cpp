/*
 * Awake starts a chain of timed NextStage calls that each switch on one child, so three children
 * come on after about 0.3, 0.6 and 0.9 seconds.
 */
#include "core/SingletonObject.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"

void SingletonObject::Awake() {
  Runtime* rt = Runtime::Current();
  rt->MakePersistent(gameObject());
  rt->screen.neverSleep = true;
  rt->screen.targetFrameRate = 60;
  All_Index = static_cast<int>(gameObject()->children().size());
  Current_Index = 0;
  if (All_Index > 0) rt->Wait(this, kStageSeconds, [this] { NextStage(); });
}

void SingletonObject::NextStage() {
  auto& kids = gameObject()->children();
  // All_Index was fixed in Awake, so the current list is checked again; the count advances even
  // without a child, letting IsLoadOver become true.
  if (Current_Index < static_cast<int>(kids.size())) kids[Current_Index]->SetActive(true);
  Current_Index += 1;
  if (Current_Index < All_Index) Runtime::Current()->Wait(this, kStageSeconds, [this] { NextStage(); });
}
