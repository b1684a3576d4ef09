#include "story/StoryFastForward.h"

#include "core/LocalDataControl.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "story/StoryAuto.h"
#include "story/StoryPlayer.h"
#include "story/StorySelectControl.h"

void StoryFastForward::Awake() {
  Story_Player = Runtime::Current()->Find<StoryPlayer>();
  LocalData_Control = Runtime::Current()->Find<LocalDataControl>();
  Mode.Stop();
}

bool StoryFastForward::Passes() const {
  if (Story_Player->CurrentLineRead()) return true;
  return LocalData_Control && LocalData_Control->Setting(PlayerSetting::SkipUnread) == 1;
}

void StoryFastForward::Click() {
  Mode.Toggle();
  if (!Mode.running()) return;
  if (auto* automatic = Runtime::Current()->Find<StoryAuto>()) automatic->Stop();
  timer_ = LineSeconds;  // the first step comes at once
}

bool StoryFastForward::ChoiceOpen() const {
  auto* page = Story_Player ? Story_Player->StorySelect_Control : nullptr;
  return page && page->gameObject()->activeSelf();
}

void StoryFastForward::Update() {
  if (!Mode.running() || Mode.StopOnTouch()) return;
  if (!Story_Player || !Story_Player->enabled() || ChoiceOpen()) return Stop();
  timer_ += Runtime::Current()->time.deltaTime;
  if (timer_ < LineSeconds) return;
  timer_ = 0;
  Step();
}

void StoryFastForward::Step() {
  StoryPlayer& p = *Story_Player;
  if (!Passes()) return Stop();  // typed as usual from here
  if (!p.Typed()) p.Skip();
  if (p.DetectionSelect()) {
    p.Skip();  // the choice page: the pick is the player's
    Mode.HoldForChoice();
    return;
  }
  p.Skip();
  if (!p.enabled() || !Passes()) return Stop();
  p.Skip();  // a line it passes shows whole at once
}
