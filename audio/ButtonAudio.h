#pragma once
// Plays a click sound when its button is pressed.
#include <string>

#include "platform/Component.h"

class AudioControl;

class ButtonAudio : public Component {
 public:
  COMPONENT(ButtonAudio)
  std::string AudioName = "Click";
  void Awake() override;

 private:
  AudioControl* Audio_Control = nullptr;
};
