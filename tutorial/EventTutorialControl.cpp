/*
 * Takes the player once through a list of steps loaded from a file. Awake checks the saved
 * progress and either starts through Init or destroys the object. Init loads the steps and
 * pictures and shows step 0; from then on a press of Btn goes through ShowNextTutorial to
 * SettingTutorial until no step follows. Finish then saves progress 2, so a later Awake finds an
 * index other than 1 and shows nothing.
 */
#include "tutorial/EventTutorialControl.h"

#include "core/LocalDataControl.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Text.h"

void EventTutorialControl::Awake() {
  LocalData_Control = Runtime::Current()->Find<LocalDataControl>();
  if (LocalData_Control && LocalData_Control->Player_Data.Tutorial_Index == 1) {
    Init();
    return;
  }
  gameObject()->Destroy();
}

void EventTutorialControl::Init() {
  auto& store = Runtime::Current()->resources();
  TutorialData_Json = store.LoadText(kFile);
  Pic_Library = store.LoadAllSprites(kPictures);
  TutorialData_List.clear();
  std::string error;
  if (!TutorialData_Json) {
    Log::Error(std::string("找不到事件教學檔：") + kFile);
  } else if (!JsonCodec::FromText(*TutorialData_Json, TutorialData_List, kFile, error)) {
    Log::Error("事件教學檔無法讀取：" + error);
    TutorialData_List.clear();
  }
  if (Btn) Btn->onClick.AddPersistentListener([this] { ShowNextTutorial(); });
  CurrentNum = 0;
  SettingTutorial(0);
  // With an empty list SettingTutorial(0) has already run Finish, so the group must not be shown
  // on a destroyed object.
  if (TutorialGroup && !gameObject()->destroyed()) TutorialGroup->SetActive(true);
}

void EventTutorialControl::SettingTutorial(int _Index) {
  if (_Index < 0 || _Index >= static_cast<int>(TutorialData_List.size())) {
    // A step number that leads outside the file ends the tutorial instead of showing nothing forever.
    if (!TutorialData_List.empty()) Log::Error("事件教學沒有第 " + std::to_string(_Index) + " 步，教學結束");
    Finish();
    return;
  }
  const TutorialData& s = TutorialData_List[_Index];
  if (Pic && s.picture == "-1") {
    Pic->color = {1, 1, 1, 0};
  } else if (Pic && s.picture != "n") {
    Pic->color = {1, 1, 1, 1};
    Pic->sprite = GetPic(s.picture);
  }
  if (Txt) Txt->text = s.text;
  // The entry's own no, not its position, decides what follows: an entry with no 2 leads to
  // position 3 wherever it stands.
  CurrentNum = s.no;
}

void EventTutorialControl::ShowNextTutorial() {
  // With 5 entries, no 3 gives 4 < 5 and goes on, while no 4 gives 5 and finishes.
  if (CurrentNum + 1 < static_cast<int>(TutorialData_List.size())) {
    if (TutorialGroup) TutorialGroup->SetActive(true);
    SettingTutorial(CurrentNum + 1);
    return;
  }
  Finish();
}

void EventTutorialControl::Finish() {
  if (gameObject()->destroyed()) return;
  if (LocalData_Control) {
    LocalData_Control->Player_Data.Tutorial_Index = 2;
    LocalData_Control->SavePlayerData();
  }
  gameObject()->Destroy();
}

std::shared_ptr<Sprite> EventTutorialControl::GetPic(const std::string& _Name) const {
  for (const auto& pic : Pic_Library)
    if (pic && pic->name == _Name) return pic;
  Log::Warning("找不到圖片：" + _Name);
  return nullptr;
}
