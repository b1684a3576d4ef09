/*
 * Gathers time only while the current line stands fully typed, then calls the player's Skip. A
 * disabled player ends the mode.
 */
#include "story/StoryAuto.h"

#include "platform/Runtime.h"
#include "story/StoryFastForward.h"
#include "story/StoryPlayer.h"

void StoryAuto::Awake() {
  Story_Player = Runtime::Current()->Find<StoryPlayer>();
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
  // A line of 20 characters waits 1.0 + 0.06 * 20 = 2.2 seconds by default.
  if (waited_ < Pause(Story_Player->TargetLength())) return;
  waited_ = 0;
  Story_Player->Skip();
}
