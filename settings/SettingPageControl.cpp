/*
 * Carries the settings page's choices to the save data and shows the stored ones on its controls.
 * Awake finds the save and sound objects and fills the controls once; after that each handler
 * writes its own setting, and the rows of three are lit again from what the save then holds. The
 * music and sound switches also tell their players at once. The handlers tolerate controls or
 * services that are null, skipping just that part.
 */
#include "settings/SettingPageControl.h"

#include "audio/AudioControl.h"
#include "audio/BGMControl.h"
#include "core/LocalDataControl.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Toggle.h"
#include "settings/VolumeSlider.h"

namespace {
// A value outside 0 to 2 matches no position, so it leaves all three unlit. Null buttons and
// buttons without a "Lit" child are passed over.
void Light(Button* const (&row)[3], int chosen) {
  for (int i = 0; i < 3; ++i)
    if (GameObject* lit = row[i] ? row[i]->gameObject()->FindChild("Lit") : nullptr) lit->SetActive(i == chosen);
}
}  // namespace

void SettingPageControl::Awake() {
  Runtime* rt = Runtime::Current();
  LocalData_Control = rt->Find<LocalDataControl>();
  BGM = rt->Find<BGMControl>();
  Audio = rt->Find<AudioControl>();
  if (LocalData_Control) ShowStored();
}

// Shown without notifying: opening the page must neither click nor store anything.
void SettingPageControl::ShowStored() {
  const LocalDataControl& save = *LocalData_Control;
  // Only 0 means on, so a stored value that is neither 0 nor 1 shows (and plays) as off.
  if (BGM_Toggle) BGM_Toggle->SetIsOnWithoutNotify(save.BGM_Stuats == 0);
  if (SE_Toggle) SE_Toggle->SetIsOnWithoutNotify(save.SE_Stuats == 0);
  // The silent setter matters here too: the sliders' listeners store the volume, so notifying
  // would write back what was just read.
  if (BGMVolume_Slider) BGMVolume_Slider->SetValueWithoutNotify(save.Setting(PlayerSetting::BGMVolume));
  if (SEVolume_Slider) SEVolume_Slider->SetValueWithoutNotify(save.Setting(PlayerSetting::SEVolume));
  Light(TextSpeed_Arr, save.Setting(PlayerSetting::TextSpeed));
  Light(TextSize_Arr, save.Setting(PlayerSetting::TextSize));
  Light(AutoSpeed_Arr, save.Setting(PlayerSetting::AutoSpeed));
  // Here only 1 shows as on, the reverse of the music and sound switches above; 0 and any other
  // value show as off.
  if (SkipUnread_Toggle) SkipUnread_Toggle->SetIsOnWithoutNotify(save.Setting(PlayerSetting::SkipUnread) == 1);
  if (ContinueAfterChoice_Toggle)
    ContinueAfterChoice_Toggle->SetIsOnWithoutNotify(save.Setting(PlayerSetting::ContinueAfterChoice) == 1);
  if (ReducedMotion_Toggle) ReducedMotion_Toggle->SetIsOnWithoutNotify(save.Setting(PlayerSetting::ReducedMotion) == 1);
}

void SettingPageControl::ShowTab(int _Index) {
  // An index outside the two tabs changes nothing, so the current tab stays shown and tab_ keeps
  // its value.
  if (_Index < 0 || _Index > 1) return;
  tab_ = _Index;
  for (int i = 0; i < 2; ++i) {
    if (TabPage_Arr[i]) TabPage_Arr[i]->SetActive(i == _Index);
    if (GameObject* lit = Tab_Arr[i] ? Tab_Arr[i]->gameObject()->FindChild("Lit") : nullptr)
      lit->SetActive(i == _Index);
  }
}

void SettingPageControl::Choose(PlayerSetting s, Button* const (&row)[3], int value) {
  if (!LocalData_Control) return;
  LocalData_Control->SetSetting(s, value);
  // Lit from the value read back and not from the one asked for, so the row agrees with the save
  // even if the store kept something else.
  Light(row, LocalData_Control->Setting(s));
}

void SettingPageControl::Switch(PlayerSetting s, const Toggle* toggle) {
  if (LocalData_Control && toggle) LocalData_Control->SetSetting(s, toggle->isOn() ? 1 : 0);
}

void SettingPageControl::SettingTextSpeed(int _Speed) { Choose(PlayerSetting::TextSpeed, TextSpeed_Arr, _Speed); }
void SettingPageControl::SettingTextSize(int _Size) { Choose(PlayerSetting::TextSize, TextSize_Arr, _Size); }
void SettingPageControl::SettingAutoSpeed(int _Speed) { Choose(PlayerSetting::AutoSpeed, AutoSpeed_Arr, _Speed); }
void SettingPageControl::SettingSkipUnread() { Switch(PlayerSetting::SkipUnread, SkipUnread_Toggle); }
void SettingPageControl::SettingContinueAfterChoice() {
  Switch(PlayerSetting::ContinueAfterChoice, ContinueAfterChoice_Toggle);
}
void SettingPageControl::SettingReducedMotion() { Switch(PlayerSetting::ReducedMotion, ReducedMotion_Toggle); }

// The volume is a gain after the switch: a switch that is off stays silent at any volume.
void SettingPageControl::SettingBGMVolume(int _Percent) {
  // Only the stored percent changes here; neither BGM nor Audio is called.
  if (LocalData_Control) LocalData_Control->SetSetting(PlayerSetting::BGMVolume, _Percent);
}

void SettingPageControl::SettingSEVolume(int _Percent) {
  if (LocalData_Control) LocalData_Control->SetSetting(PlayerSetting::SEVolume, _Percent);
}

void SettingPageControl::SettingBGM() {
  if (!BGM_Toggle) return;
  const bool on = BGM_Toggle->isOn();
  // MuteSetting is given the "on" state, so true goes with music on. The save holds the reverse:
  // switching off passes false and stores 1, which ShowStored later shows as off.
  if (BGM) BGM->MuteSetting(on);
  if (LocalData_Control) LocalData_Control->SetBGMstuats(on ? 0 : 1);
}

void SettingPageControl::SettingSE() {
  if (!SE_Toggle) return;
  const bool on = SE_Toggle->isOn();
  if (Audio) Audio->MuteSetting(on);
  // Stored like the music switch, 0 for on and 1 for off, and kept even when there is no
  // AudioControl to tell.
  if (LocalData_Control) LocalData_Control->SetSEstuats(on ? 0 : 1);
}

void SettingPageControl::LinkToFB() {
  // The opener itself refuses anything but http and https.
  if (!Runtime::Current()->url().Open(MakerPage)) Log::Error("無法開啟網頁：" + MakerPage);
}
