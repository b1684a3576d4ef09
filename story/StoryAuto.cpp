#include "story/StoryAuto.h"

#include "core/LocalDataControl.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "story/StoryFastForward.h"
#include "story/StoryPlayer.h"
#include "story/StorySelectControl.h"

void StoryAuto::Awake() {
  Story_Player = Runtime::Current()->Find<StoryPlayer>();
  LocalData_Control = Runtime::Current()->Find<LocalDataControl>();
  Mode.Stop();
}

void StoryAuto::Click() {
  Mode.Toggle();
  if (!Mode.running()) return;
  // Auto and fast-forward must not both drive the player.
  if (auto* fast = Runtime::Current()->Find<StoryFastForward>()) fast->Stop();
  waited_ = 0;
}

void StoryAuto::Update() {
  if (!Mode.running() || Mode.StopOnTouch()) return;
  if (!Story_Player || !Story_Player->enabled()) return Stop();
  if (!Story_Player->Typed()) {
    waited_ = 0;
    return;
  }
  waited_ += Runtime::Current()->time.deltaTime;
  const float scale = LocalData_Control ? LocalData_Control->AutoPauseScale() : 1.f;
  if (waited_ < Pause(Story_Player->TargetLength()) * scale) return;
  waited_ = 0;
  Story_Player->Skip();
  // At a choice the page is open now: the pick is the player's.
  if (auto* page = Story_Player->StorySelect_Control; page && page->gameObject()->activeSelf()) Mode.HoldForChoice();
}
