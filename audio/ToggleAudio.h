#pragma once
// Plays a sound whenever its toggle changes, on or off.
#include <string>

#include "platform/Component.h"

class AudioControl;

class ToggleAudio : public Component {
 public:
  COMPONENT(ToggleAudio)
  std::string AudioName = "Toggle";
  void Awake() override;

 private:
  AudioControl* Audio_Control = nullptr;
};
