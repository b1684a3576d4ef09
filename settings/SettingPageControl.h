#pragma once
// The settings page: switches the music and the sound effects on and off at once, keeps the choice
// in the save data for the next start, picks the story's typing speed, and opens the maker's page
// in the browser.
#include <string>

#include "platform/Component.h"

class Button;
class GameObject;
class Toggle;
class LocalDataControl;
class BGMControl;
class AudioControl;

class SettingPageControl : public Component {
 public:
  COMPONENT(SettingPageControl)
  Toggle* BGM_Toggle = nullptr;  // on = music on (design-time)
  Toggle* SE_Toggle = nullptr;   // on = sound effects on (design-time)
  std::string MakerPage;         // the maker's page, a build setting (design-time)
  // Slow, normal, fast (design-time); each shows its "Lit" child while chosen.
  Button* TextSpeed_Arr[3] = {};
  LocalDataControl* LocalData_Control = nullptr;
  BGMControl* BGM = nullptr;
  AudioControl* Audio = nullptr;

  void Awake() override;
  void SettingBGM();
  void SettingSE();
  // Bound to the speed buttons: stores the speed and shows it chosen.
  void SettingTextSpeed(int _Speed);
  void LinkToFB();

 private:
  void ShowTextSpeed(int speed);
};
