#pragma once
// The springy pop-in of panels, badges and gain displays: the object grows from nothing past full
// size and swings back and forth around it, each swing smaller and quicker than the one before,
// until it rests at full size. Plays the "Popup" sound unless asked not to. With reduced motion
// on it only fades in, at full size.
#include "platform/Component.h"
#include "ui/PanelFade.h"

class AudioControl;

class PopupEffect : public Component {
 public:
  COMPONENT(PopupEffect)
  float timer = 0;       // seconds since the pop started
  float SpeedValue = 0;  // growth of each step; set before the first update
  float Speed = 0;       // progress within the current swing, 0..1
  float targetValue = 1;
  float TempValue = 0;
  AudioControl* Audio_Control = nullptr;
  PanelFade Fade;  // in place of the pop while reduced motion is on

  static constexpr float kFirstTarget = 1.25f;
  static constexpr float kSwingDamping = 1.65f;  // each swing overshoots this much less
  static constexpr float kRestBand = 0.05f;      // a swing this close to 1 is not played
  static constexpr float kVolume = 2;            // pop-ups sound at scale 2 everywhere

  void Awake() override;
  void Update() override;
  void OnDisable() override { Fade.Restore(); }
  // Pops with the "Popup" sound.
  void SetPopup();
  // Pops without a sound (the argument only picks this form).
  void SetPopup(bool _bool);
};
