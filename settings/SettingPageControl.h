#pragma once
// The settings page: switches the music and the sound effects on and off at once and sets their
// volumes, keeps every choice in the save data for the next start, picks the story's typing speed,
// text size and auto speed, whether fast-forward passes unread lines and whether auto and
// fast-forward go on after a choice, and reduced motion; opens the maker's page in the browser.
#include <string>

#include "core/PlayerSettings.h"
#include "platform/Component.h"

class Button;
class GameObject;
class Toggle;
class VolumeSlider;
class LocalDataControl;
class BGMControl;
class AudioControl;

class SettingPageControl : public Component {
 public:
  COMPONENT(SettingPageControl)
  Toggle* BGM_Toggle = nullptr;  // on = music on (design-time)
  Toggle* SE_Toggle = nullptr;   // on = sound effects on (design-time)
  std::string MakerPage;         // the maker's page, a build setting (design-time)
  // The rest of the page's controls (design-time). Each row of three shows its "Lit" child on the
  // one chosen; toggles show on for 1.
  Button* TextSpeed_Arr[3] = {};
  Button* TextSize_Arr[3] = {};
  Button* AutoSpeed_Arr[3] = {};
  VolumeSlider* BGMVolume_Slider = nullptr;
  VolumeSlider* SEVolume_Slider = nullptr;
  Toggle* SkipUnread_Toggle = nullptr;
  Toggle* ContinueAfterChoice_Toggle = nullptr;
  Toggle* ReducedMotion_Toggle = nullptr;
  Button* Tab_Arr[2] = {};
  GameObject* TabPage_Arr[2] = {};
  LocalDataControl* LocalData_Control = nullptr;
  BGMControl* BGM = nullptr;
  AudioControl* Audio = nullptr;

  void Awake() override;
  void SettingBGM();
  void SettingSE();
  void SettingBGMVolume(int _Percent);
  void SettingSEVolume(int _Percent);
  // Bound to the rows of three: store the choice and show it chosen.
  void SettingTextSpeed(int _Speed);
  void SettingTextSize(int _Size);
  void SettingAutoSpeed(int _Speed);
  void SettingSkipUnread();
  void SettingContinueAfterChoice();
  void SettingReducedMotion();
  void LinkToFB();
  // Bound to the tabs: shows one tab's page and lights its tab.
  void ShowTab(int _Index);
  int CurrentTab() const { return tab_; }

 private:
  void ShowStored();
  void Choose(PlayerSetting s, Button* const (&row)[3], int value);
  void Switch(PlayerSetting s, const Toggle* toggle);
  int tab_ = 0;
};
