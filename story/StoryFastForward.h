#pragma once
// Fast-forward: shows each line this save has read for a moment and moves on, until the first line
// it has not read (unless the player skips unread lines too), a choice (its page is opened) or the
// chapter's end. Any touch stops it; after a pick it goes on only if the player asked for that.
#include "platform/Component.h"
#include "story/StoryReaderMode.h"

class StoryPlayer;
class LocalDataControl;

class StoryFastForward : public Component {
 public:
  COMPONENT(StoryFastForward)
  float LineSeconds = 0.1f;  // how long each read line stays on the screen (design-time)
  StoryReaderMode Mode;      // Mode.lit is design-time
  StoryPlayer* Story_Player = nullptr;
  LocalDataControl* LocalData_Control = nullptr;

  void Awake() override;
  void Update() override;
  // Bound to StoryFastForward_Button.
  void Click();
  void Stop() { Mode.Stop(); }

 private:
  void Step();
  // Whether it goes over the current line: read, or unread with SkipUnread on.
  bool Passes() const;
  bool ChoiceOpen() const;
  float timer_ = 0;
};
