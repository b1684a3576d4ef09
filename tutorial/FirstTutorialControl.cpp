/*
 * Drives the first-run tutorial across the Main and Work scenes. Loading either scene moves the
 * object under that scene's canvas, and the first Main load starts the steps or destroys the
 * object, depending on Tutorial_Index. SettingTutorial shows a step and lets its Action decide how
 * it goes on: by the next button, by a button laid over the scene's own, or after a wait for money
 * that Update watches. These paths meet in ShowNextTutorial, which saves Tutorial_Index 1 and
 * removes the object when no step follows.
 */
#include "tutorial/FirstTutorialControl.h"

#include "audio/BGMControl.h"
#include "core/LocalDataControl.h"
#include "core/SenceFadeEffect.h"
#include "core/SingletonObject.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "tutorial/TutorialTapGuard.h"

void FirstTutorialControl::Awake() {
  BGM_Control = Runtime::Current()->Find<BGMControl>();
  if (Btn) Btn->onClick.AddPersistentListener([this] { ShowNextTutorial(); });
  if (ToWork_Button) ToWork_Button->onClick.AddPersistentListener([this] { Action_0_Click(); });
  if (BackMain_Button) BackMain_Button->onClick.AddPersistentListener([this] { Action_2_Click(); });
}

void FirstTutorialControl::OnSceneLoaded(const std::string& scene) {
  if (scene != "Main" && scene != "Work") return;
  Runtime* rt = Runtime::Current();
  if (GameObject* canvas = rt->FindObject("Canvas")) {
    gameObject()->SetParent(canvas);
    gameObject()->localPosition = {0, 0, 0};
    gameObject()->localScale = {1, 1, 1};
    if (auto* own = gameObject()->GetComponent<RectTransform>()) {
      if (auto* whole = canvas->GetComponent<RectTransform>()) own->size = whole->size;
    }
    // Under the scene's fade, so the scene opens and closes over the tutorial too.
    if (GameObject* fade = canvas->FindChild("SceneFade")) fade->SetAsLastSibling();
  } else {
    Log::Error("找不到物件：Canvas（" + scene + "），教學無法顯示");
  }
  // A Work load needs only the new parent; IsInit keeps the return to Main from starting again at
  // step 0.
  if (scene != "Main" || IsInit) return;
  LocalData_Control = rt->Find<LocalDataControl>();
  if (!LocalData_Control || LocalData_Control->Player_Data.Tutorial_Index != 0) {
    gameObject()->Destroy();
    return;
  }
  TutorialData_Json = rt->resources().LoadText(kFile);
  Init();
}

void FirstTutorialControl::Init() {
  IsInit = true;
  Pic_Library = Runtime::Current()->resources().LoadAllSprites(kPictures);
  TutorialData_List.clear();
  std::string error;
  if (!TutorialData_Json) {
    Log::Error(std::string("找不到教學檔：") + kFile);
  } else if (!JsonCodec::FromText(*TutorialData_Json, TutorialData_List, kFile, error)) {
    Log::Error("教學檔無法讀取：" + error);
    TutorialData_List.clear();
  }
  if (TutorialData_List.empty()) {
    // Nothing to teach: out of the way, and due again once the file is mended.
    if (TutorialData_Json) Log::Error(std::string("教學檔沒有步驟：") + kFile);
    Remove();
    return;
  }
  CurrentNum = 0;
  SettingTutorial(0);
  if (TutorialGroup) TutorialGroup->SetActive(true);
}

void FirstTutorialControl::SettingTutorial(int _Index) {
  if (_Index < 0 || _Index >= static_cast<int>(TutorialData_List.size())) {
    // A step number leading outside the file ends the tutorial rather than showing nothing forever.
    Log::Error(std::string(kFile) + "：沒有第 " + std::to_string(_Index) + " 步，教學結束");
    // With CurrentNum at the list's size, CurrentNum + 1 is past the end, so ShowNextTutorial
    // takes its closing branch instead of calling back here.
    CurrentNum = static_cast<int>(TutorialData_List.size());
    ShowNextTutorial();
    return;
  }
  const TutorialData& s = TutorialData_List[_Index];
  if (Pic && s.picture == "-1") {
    Pic->color = {1, 1, 1, 0};
  } else if (Pic && s.picture != "n") {
    Pic->sprite = GetPic(s.picture);
    // A missing picture leaves the area empty instead of a blank white card.
    Pic->color = {1, 1, 1, Pic->sprite ? 1.f : 0.f};
  }
  if (Txt) Txt->text = s.text;
  // The entry's own no, not _Index, decides what follows: no 3 leads to position 4 from wherever
  // the entry sits.
  CurrentNum = s.no;
  if (Counters_Pointer) Counters_Pointer->SetActive(_Index == 0);
  // Armed before the action runs, so on a button with a guard the Usable calls below are only
  // noted and take effect when the pause ends.
  Guard(Btn);
  switch (s.Action) {
    case 0:
      Action_0();
      break;
    case 1:
      Action_1();
      break;
    case 2:
      Action_2();
      break;
    default:
      if (s.Action != -1)
        Log::Warning(std::string(kFile) + "：第 " + std::to_string(_Index) + " 步的 Action " +
                     std::to_string(s.Action) + " 不明，當作一般步驟");
      Usable(Btn, true);
  }
}

void FirstTutorialControl::Update() {
  // At 19 the wait goes on, at 20 the card returns. Clearing IsWait makes this happen once per
  // wait, even if the money drops again later.
  if (!IsWait || !LocalData_Control || LocalData_Control->Player_Data.Money < kWaitMoney) return;
  IsWait = false;
  if (TutorialGroup) TutorialGroup->SetActive(true);
  Guard(Btn);  // the card comes back while the player is still tapping guests
}

void FirstTutorialControl::ShowNextTutorial() {
  if (CurrentNum + 1 < static_cast<int>(TutorialData_List.size())) {
    if (TutorialGroup) TutorialGroup->SetActive(true);
    SettingTutorial(CurrentNum + 1);
    return;
  }
  if (LocalData_Control) {
    LocalData_Control->Player_Data.Tutorial_Index = 1;
    LocalData_Control->SavePlayerData();
  }
  Remove();
}

std::shared_ptr<Sprite> FirstTutorialControl::GetPic(const std::string& _Name) const {
  for (const auto& p : Pic_Library)
    if (p && p->name == _Name) return p;
  Log::Error("找不到圖片：" + _Name);
  return nullptr;
}

bool FirstTutorialControl::LayOver(Button* own, const char* sceneButton) {
  GameObject* target = Runtime::Current()->FindObject(sceneButton);
  if (!target) {
    Log::Error(std::string("找不到物件：") + sceneButton + "，教學改用下一步按鈕");
    Usable(Btn, true);
    return false;
  }
  if (!own) return false;
  // Position and size are copied once, as the step appears; the laid-over button does not follow
  // the scene's button if that moves afterwards.
  own->gameObject()->SetPosition(target->position());
  auto* mine = own->gameObject()->GetComponent<RectTransform>();
  auto* theirs = target->GetComponent<RectTransform>();
  if (mine && theirs) mine->size = theirs->size;
  own->gameObject()->SetActive(true);
  Guard(own);
  // The next button is off while the laid-over one is up, so the step is left by the latter, whose
  // click handler turns the next button on again.
  Usable(Btn, false);
  return true;
}

void FirstTutorialControl::Action_0() { LayOver(ToWork_Button, "Work_Button"); }

void FirstTutorialControl::Action_1() {
  // Hiding the group also ends the pause just armed on Btn, through the guard's OnDisable, which
  // is why Update arms it anew.
  if (TutorialGroup) TutorialGroup->SetActive(false);
  if (Mask) Mask->SetActive(true);
  IsWait = true;
}

void FirstTutorialControl::Action_2() {
  LayOver(BackMain_Button, "Home_Button");
  // The wait banner put up by Action_1 is taken down here, not when the money is reached.
  if (Mask) Mask->SetActive(false);
}

void FirstTutorialControl::Action_0_Click() {
  Usable(Btn, true);
  if (ToWork_Button) ToWork_Button->gameObject()->SetActive(false);
  // Leaves the scene's canvas before the fade out, so the tutorial is not tied to a scene that is
  // closing; the next OnSceneLoaded puts it under the new Canvas.
  ToPersistent();
  ShowNextTutorial();
  FadeTo("BGM_05");
  if (auto* fade = Runtime::Current()->Find<SenceFadeEffect>()) fade->FadeOut();
}

void FirstTutorialControl::Action_2_Click() {
  Usable(Btn, true);
  if (BackMain_Button) BackMain_Button->gameObject()->SetActive(false);
  // This may have been the last step; the object is then already destroyed when ToPersistent is
  // reached, and that call returns early.
  ShowNextTutorial();
  if (LocalData_Control) LocalData_Control->SaveWorkFloor();
  ToPersistent();
  FadeTo("BGM_02");
  if (auto* fade = Runtime::Current()->Find<SenceFadeEffect>()) fade->FadeOut();
}

void FirstTutorialControl::Guard(Button* b) {
  if (auto* g = b ? b->gameObject()->GetComponent<TutorialTapGuard>() : nullptr) g->Arm();
}

void FirstTutorialControl::Usable(Button* b, bool on) {
  if (!b) return;
  // Going through Want keeps an armed pause intact; setting the button directly would cut it
  // short.
  if (auto* g = b->gameObject()->GetComponent<TutorialTapGuard>()) {
    g->Want(on);
  } else {
    b->SetInteractable(on);
  }
}

void FirstTutorialControl::ToPersistent() {
  if (gameObject()->destroyed()) return;
  auto* singleton = Runtime::Current()->Find<SingletonObject>();
  gameObject()->SetParent(singleton ? singleton->gameObject() : Runtime::Current()->persistentRoot());
}

void FirstTutorialControl::FadeTo(const char* clip) {
  if (!BGM_Control) BGM_Control = Runtime::Current()->Find<BGMControl>();
  if (BGM_Control) BGM_Control->SetBGM(clip);
}

void FirstTutorialControl::Remove() {
  IsWait = false;
  gameObject()->Destroy();
}
