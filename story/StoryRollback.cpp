#include "story/StoryRollback.h"

#include "platform/Runtime.h"
#include "story/StoryPlayer.h"

void StoryRollback::Awake() {
  Story_Player = Runtime::Current()->Find<StoryPlayer>();
  wheelUps_ = Runtime::Current()->input.wheelUps;
}

void StoryRollback::Click() {
  if (Story_Player) Story_Player->StepBack();
}

void StoryRollback::Update() {
  // One line a notch; a notch turned while the backlog holds the story does nothing there.
  const int ups = Runtime::Current()->input.wheelUps;
  for (; wheelUps_ < ups; ++wheelUps_) Click();
  wheelUps_ = ups;
}
