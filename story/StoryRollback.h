#pragma once
// The reader's step back: StoryBack_Button and, on the desktop, the mouse wheel turned up step back
// to the line shown before the current one (StoryPlayer::StepBack).
#include "platform/Component.h"

class StoryPlayer;

class StoryRollback : public Component {
 public:
  COMPONENT(StoryRollback)
  StoryPlayer* Story_Player = nullptr;

  void Awake() override;
  void Update() override;
  // Bound to StoryBack_Button.
  void Click();

 private:
  int wheelUps_ = 0;  // the wheel's notches up already taken
};
