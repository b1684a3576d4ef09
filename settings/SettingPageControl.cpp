#include "settings/SettingPageControl.h"

#include "audio/AudioControl.h"
#include "audio/BGMControl.h"
#include "core/LocalDataControl.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Toggle.h"

void SettingPageControl::Awake() {
  Runtime* rt = Runtime::Current();
  LocalData_Control = rt->Find<LocalDataControl>();
  BGM = rt->Find<BGMControl>();
  Audio = rt->Find<AudioControl>();
  if (!LocalData_Control) return;
  // Only 0 means on, so a stored value that is neither 0 nor 1 shows (and plays) as off. Shown
  // without notifying: opening the page must neither click nor store anything.
  if (BGM_Toggle) BGM_Toggle->SetIsOnWithoutNotify(LocalData_Control->BGM_Stuats == 0);
  if (SE_Toggle) SE_Toggle->SetIsOnWithoutNotify(LocalData_Control->SE_Stuats == 0);
  ShowTextSpeed(LocalData_Control->Text_Speed);
}

void SettingPageControl::SettingTextSpeed(int _Speed) {
  if (!LocalData_Control) return;
  LocalData_Control->SetTextSpeed(_Speed);
  ShowTextSpeed(LocalData_Control->Text_Speed);
}

void SettingPageControl::ShowTextSpeed(int speed) {
  for (int i = 0; i < 3; ++i)
    if (GameObject* lit = TextSpeed_Arr[i] ? TextSpeed_Arr[i]->gameObject()->FindChild("Lit") : nullptr)
      lit->SetActive(i == speed);
}

void SettingPageControl::SettingBGM() {
  if (!BGM_Toggle) return;
  const bool on = BGM_Toggle->isOn();
  if (BGM) BGM->MuteSetting(on);
  if (LocalData_Control) LocalData_Control->SetBGMstuats(on ? 0 : 1);
}

void SettingPageControl::SettingSE() {
  if (!SE_Toggle) return;
  const bool on = SE_Toggle->isOn();
  if (Audio) Audio->MuteSetting(on);
  if (LocalData_Control) LocalData_Control->SetSEstuats(on ? 0 : 1);
}

void SettingPageControl::LinkToFB() {
  // The opener itself refuses anything but http and https.
  if (!Runtime::Current()->url().Open(MakerPage)) Log::Error("無法開啟網頁：" + MakerPage);
}
