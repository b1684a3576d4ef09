/*
 * Handles the buttons around the shop floor and keeps the publicity button in step with the crowd.
 * Start looks up the collaborators, and the other methods check them for null before use. Update
 * decides each frame whether publicity can be tapped and whether the full notice shows. The way
 * home passes through ChangeToMainConfirm, which either opens the dialog or goes straight on to
 * ChangeToMain.
 */
#include "work/WorkPageControl.h"

#include "audio/BGMControl.h"
#include "core/LocalDataControl.h"
#include "core/SenceFadeEffect.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "widgets/DialogClass.h"
#include "work/AutoWorkControl.h"
#include "work/GuestControl.h"
#include "work/WorkBuffTimer.h"
#include "work/data/SpecialGuestTimer.h"

void WorkPageControl::Start() {
  Runtime* rt = Runtime::Current();
  WorkBuff_Timer = rt->Find<WorkBuffTimer>();
  Guest_Control = rt->Find<GuestControl>();
  LocalData_Control = rt->Find<LocalDataControl>();
  BGM_Control = rt->Find<BGMControl>();
  SenceFade_Effect = rt->Find<SenceFadeEffect>();
  if (PublicityPoint_Txt && WorkBuff_Timer) PublicityPoint_Txt->text = std::to_string(WorkBuff_Timer->PublicityPoint);
}

void WorkPageControl::Update() {
  if (!Publicity_Btn) return;
  const bool buff = WorkBuff_Timer && WorkBuff_Timer->Workbuff > 0;
  const int inUse = Guest_Control ? Guest_Control->CurrentNum : 0;
  // Sixteen guests still leave the button usable; the seventeenth turns it off.
  const bool full = inUse > kPublicityMaxGuests;
  Publicity_Btn->SetInteractable(!buff && !full);
  // A greyed button alone leaves the player guessing; while a buff runs its badge says why. Not
  // during the first-run tutorial, whose first shop is full and which is about to teach 宣傳.
  const bool tutorial = LocalData_Control && LocalData_Control->Player_Data.Tutorial_Index == 0;
  const bool tag = full && !buff && !tutorial;
  if (PublicityFull && PublicityFull->activeSelf() != tag) PublicityFull->SetActive(tag);
}

void WorkPageControl::Publicity() {
  if (!WorkBuff_Timer) return;
  const int left = WorkBuff_Timer->LessPublicityPoint();
  if (PublicityPoint_Txt) PublicityPoint_Txt->text = std::to_string(left);
  // A count back at kPublicityTaps is read as having started over, and that is what calls the
  // wave.
  if (left == WorkBuffTimer::kPublicityTaps && Guest_Control) Guest_Control->SpawnWaveGuest();
}

void WorkPageControl::Convert() {
  if (ItemPage) ItemPage->SetActive(true);
}

void WorkPageControl::ChangeToMainConfirm() {
  if (AutoWork_Control && AutoWork_Control->AutoTimer > 0 && HomeDialog) {
    HomeDialog->SetMessage();
    return;
  }
  ChangeToMain();
}

void WorkPageControl::ChangeToMain() {
  // Saved before the fade begins, as the fade leads out of this scene.
  if (LocalData_Control) LocalData_Control->SaveWorkFloor();
  // Off from here on, so a second tap cannot start the way home again.
  if (Home_Btn) Home_Btn->SetInteractable(false);
  setMainBGM();
  if (SenceFade_Effect) SenceFade_Effect->FadeOut();
}

void WorkPageControl::setMainBGM() {
  auto* visit = Runtime::Current()->Find<SpecialGuestTimer>();
  if (visit && visit->IsSpwan) return;  // the special guest's music plays on
  if (BGM_Control) BGM_Control->SetBGM("BGM_02");
}
