#pragma once
// Fast-forward: shows each line this save has read for a moment and moves on, until the first line
// it has not read, a choice (its page is opened) or the chapter's end. Any touch stops it.
#include "platform/Component.h"
#include "story/StoryReaderMode.h"

class StoryPlayer;

class StoryFastForward : public Component {
 public:
  COMPONENT(StoryFastForward)
  float LineSeconds = 0.1f;  // how long each read line stays on the screen (design-time)
  StoryReaderMode Mode;      // Mode.lit is design-time
  StoryPlayer* Story_Player = nullptr;

  void Awake() override;
  void Update() override;
  // Bound to StoryFastForward_Button.
  void Click();
  void Stop() { Mode.Stop(); }

 private:
  void Step();
  bool ChoiceOpen() const;
  float timer_ = 0;
};
