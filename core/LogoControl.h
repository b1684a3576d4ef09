#pragma once
// The logo page: fades the logo in, holds it, fades it out, then opens the first scene once the
// persistent object has switched every child on.
#include "platform/Component.h"

class SingletonObject;
class Image;
class BGMControl;
class AudioControl;
class LocalDataControl;

class LogoControl : public Component {
 public:
  COMPONENT(LogoControl)
  SingletonObject* Singleton_Object = nullptr;
  Image* MaskImage = nullptr;
  BGMControl* BGM = nullptr;
  AudioControl* Audio = nullptr;
  float MaskTimer = 0;
  float Timer = 0;
  float IdleTime = 3.5f;
  bool IsFadeOut = false;
  LocalDataControl* LocalData_Control = nullptr;
  void Awake() override;
  void Update() override;
  void ChangeToMain();
};
