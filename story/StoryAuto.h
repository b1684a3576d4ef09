#pragma once
// Auto: once a line is typed out, waits a pause that grows with the line's length (scaled by the
// player's auto speed) and advances as a tap would. At a choice it opens the page and stops; after
// the pick it goes on only if the player asked for that. Any touch stops it.
#include "platform/Component.h"
#include "story/StoryReaderMode.h"

class StoryPlayer;
class LocalDataControl;

class StoryAuto : public Component {
 public:
  COMPONENT(StoryAuto)
  // The pause after a typed line (design-time, seconds): a base and a share per character.
  float PauseSeconds = 1.0f;
  float PausePerCharacter = 0.06f;
  StoryReaderMode Mode;  // Mode.lit is design-time
  StoryPlayer* Story_Player = nullptr;
  LocalDataControl* LocalData_Control = nullptr;

  void Awake() override;
  void Update() override;
  // Bound to StoryAuto_Button.
  void Click();
  void Stop() { Mode.Stop(); }
  float Pause(int characters) const { return PauseSeconds + PausePerCharacter * static_cast<float>(characters); }

 private:
  float waited_ = 0;
};
