/*
 * Finds the stage's components once in Awake and passes each action number to the one that handles
 * it; a component that was not found turns its action into nothing.
 */
#include "story/StoryActionControl.h"

#include "audio/BGMControl.h"
#include "platform/Runtime.h"
#include "story/StoryChangeBackGroundEffect.h"
#include "story/StoryPlayer.h"
#include "story/StoryShakeControl.h"

void StoryActionControl::Awake() {
  Runtime* rt = Runtime::Current();
  StoryShake_Control = rt->Find<StoryShakeControl>();
  Story_Player = rt->Find<StoryPlayer>();
  StoryChangeBackGround_Effect = rt->Find<StoryChangeBackGroundEffect>();
  BGM_Control = rt->Find<BGMControl>();
}

void StoryActionControl::StoryAction(int _Index) {
  // Negative numbers reach StoryShake too, unchanged.
  if (_Index <= 1) {
    if (StoryShake_Control) StoryShake_Control->StoryShake(_Index);
  } else if (_Index == 2) {
    // The old picture is read here, so this must run before the player changes the background.
    if (StoryChangeBackGround_Effect && Story_Player)
      StoryChangeBackGround_Effect->EffectChangeBg(Story_Player->GetBackGround());
  }
}

void StoryActionControl::BackMain() {
  if (!BGM_Control) BGM_Control = Runtime::Current()->Find<BGMControl>();
  if (BGM_Control) BGM_Control->SetBGM("BGM_02");
  Runtime::Current()->LoadScene("Main");
}
