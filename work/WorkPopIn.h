#pragma once
// The work page's pop-in: shows its object and springs its scale from small through a slight
// overshoot to full size, with or without the "Popup" sound.
#include "platform/Component.h"

class AudioControl;

class WorkPopIn : public Component {
 public:
  COMPONENT(WorkPopIn)
  static constexpr float kSeconds = 0.3f;
  void SetPopup() { SetPopup(true); }
  void SetPopup(bool withSound);
  void Update() override;
  void Awake() override;

 private:
  float t_ = kSeconds;
  AudioControl* Audio_Control = nullptr;
};
