#include "core/FirstControl.h"

#include "core/LocalDataControl.h"
#include "core/SaveHooks.h"
#include "platform/Button.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

void FirstControl::Awake() {
  Story_Control = Runtime::Current()->Find<IStorySelection>();
  LoaclData_Control = Runtime::Current()->Find<LocalDataControl>();
  if (Txt) Txt->text.clear();
}

std::string FirstControl::Typed() const { return Field ? Field->text : (Txt ? Txt->text : ""); }

void FirstControl::Update() {
  if (Btn) Btn->SetInteractable(!Typed().empty());
  // The name field is the only one here: typing always goes to it, even after a stray tap.
  if (Field && !Runtime::Current()->focusedField) Runtime::Current()->focusedField = Field;
}

void FirstControl::ChangeName() {
  if (!LoaclData_Control) return;
  LoaclData_Control->Player_Data.Name = Typed();
  LoaclData_Control->SavePlayerData();
}

void FirstControl::JumpToStroy() {
  if (!LoaclData_Control || !Story_Control) {
    Log::Error("找不到存檔或劇情元件，無法建立玩家");
    return;
  }
  LoaclData_Control->CreatePlayer(Typed());
  Story_Control->SetStoryData();
  if (!Story_Control->HasStoryLines()) {
    // The player exists now: rather than leave them on this page for ever, go on to the home page,
    // where the shop still works. The story library has named the file at loading.
    Log::Error("<<防呆>>劇情內無內容：第一章沒有可播放的內容，先到主頁");
    ChangeScene(3);
    return;
  }
  ChangeScene(2);
}

void FirstControl::ChangeScene(int Index) { Runtime::Current()->LoadScene(Index); }
