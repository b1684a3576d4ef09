#pragma once
// Runs a line's stage action (shakes, the background cross-fade) and leads back to the home scene.
#include "platform/Component.h"

class StoryShakeControl;
class StoryPlayer;
class StoryChangeBackGroundEffect;
class BGMControl;

class StoryActionControl : public Component {
 public:
  COMPONENT(StoryActionControl)
  StoryShakeControl* StoryShake_Control = nullptr;
  StoryPlayer* Story_Player = nullptr;
  StoryChangeBackGroundEffect* StoryChangeBackGround_Effect = nullptr;
  BGMControl* BGM_Control = nullptr;

  void Awake() override;
  // 1 or less: shake; 2: cross-fade from the background shown now; anything else: nothing.
  void StoryAction(int _Index);
  // Home music, then the home scene.
  void BackMain();
};
