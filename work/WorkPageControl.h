#pragma once
// The page around the shop floor: publicity taps that call a wave of guests, the item page, and
// the way home (asking first while auto work runs, as auto work ends with the scene).
#include "platform/Component.h"

class GameObject;
class GuestControl;
class WorkBuffTimer;
class LocalDataControl;
class Text;
class Button;
class BGMControl;
class AutoWorkControl;
class SenceFadeEffect;
class DialogClass;

class WorkPageControl : public Component {
 public:
  COMPONENT(WorkPageControl)
  static constexpr int kPublicityMaxGuests = 16;  // publicity needs room for its wave

  GameObject* ItemPage = nullptr;
  Text* PublicityPoint_Txt = nullptr;
  Button* Home_Btn = nullptr;
  Button* Publicity_Btn = nullptr;
  GameObject* PublicityFull = nullptr;  // design time: says the shop is too full for a wave
  DialogClass* HomeDialog = nullptr;
  AutoWorkControl* AutoWork_Control = nullptr;

  void Start() override;
  void Update() override;
  void Publicity();
  void Convert();
  void ChangeToMainConfirm();
  void ChangeToMain();
  void setMainBGM();

 private:
  GuestControl* Guest_Control = nullptr;
  WorkBuffTimer* WorkBuff_Timer = nullptr;
  LocalDataControl* LocalData_Control = nullptr;
  BGMControl* BGM_Control = nullptr;
  SenceFadeEffect* SenceFade_Effect = nullptr;
};
