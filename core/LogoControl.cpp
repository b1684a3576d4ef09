/*
 * Runs the logo page frame by frame: a one-second fade in, a hold of IdleTime, a one-second fade
 * to black, then the choice of the next scene. MaskTimer times both fades and restarts between
 * them, so with the default hold the choice comes after about 5.5 seconds at the earliest.
 */
#include "core/LogoControl.h"

#include "audio/BGMControl.h"
#include "core/LocalDataControl.h"
#include "core/SaveHooks.h"
#include "core/SingletonObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

void LogoControl::Awake() {
  Singleton_Object = Runtime::Current()->Find<SingletonObject>();
  IsFadeOut = false;
}

void LogoControl::Update() {
  MaskTimer += Runtime::Current()->time.deltaTime;
  float t = MaskTimer < 0 ? 0 : (MaskTimer > 1 ? 1 : MaskTimer);
  if (MaskImage) MaskImage->color = {0, 0, 0, IsFadeOut ? t : 1 - t};
  if (MaskTimer < 1) return;
  if (!IsFadeOut) {
    Timer += Runtime::Current()->time.deltaTime;
    if (Timer < IdleTime) return;
    IsFadeOut = true;
    MaskTimer = 0;
    return;
  }
  // t stays clamped at 1 here, so a slow start-up is waited out behind a fully black mask.
  if (!Singleton_Object || !Singleton_Object->IsLoadOver()) return;
  ChangeToMain();
  if (BGM) BGM->SetBGM("BGM_02");
  SetEnabled(false);
}

void LogoControl::ChangeToMain() {
  Runtime* rt = Runtime::Current();
  LocalData_Control = rt->Find<LocalDataControl>();
  if (!LocalData_Control) {
    Log::Error("找不到存檔元件，無法選擇第一個場景");
    return;
  }
  if (LocalData_Control->IsFirst) {
    rt->LoadScene("Name");
  } else if (LocalData_Control->Player_Data.IsBackTime <= 0 && !LocalData_Control->IsFirstChapterOwed()) {
    rt->LoadScene("Main");
  } else {
    // Cleared and stored before the story opens, so this flag alone does not send the next
    // start-up here again.
    LocalData_Control->Player_Data.IsBackTime = 0;
    LocalData_Control->SavePlayerData();
    auto* story = rt->Find<IStorySelection>();
    if (story) story->SetStoryData();
    if (!story || !story->HasStoryLines()) {
      // A save whose route has no next chapter would leave the player on the logo for good;
      // the home page still plays.
      Log::Error("<<防呆>>劇情內無內容");
      rt->LoadScene("Main");
      return;
    }
    rt->LoadScene("Story");
  }
}
