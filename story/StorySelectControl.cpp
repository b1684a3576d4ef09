#include "story/StorySelectControl.h"

#include "core/LocalDataControl.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "story/SelectClass.h"
#include "story/StoryAuto.h"
#include "story/StoryControl.h"
#include "story/StoryFastForward.h"
#include "story/StoryPlayer.h"

void StorySelectControl::Awake() {
  Story_Player = Runtime::Current()->Find<StoryPlayer>();
  LocalData_Control = Runtime::Current()->Find<LocalDataControl>();
}

void StorySelectControl::ShowSelectPage(const StoryDataClass& _Data) {
  if (Select_A) Select_A->SetData(_Data, "A");
  if (Select_B) Select_B->SetData(_Data, "B");
  gameObject()->SetActive(true);
}

void StorySelectControl::ClickSelect(const SelectClass& _Data) {
  if (!Story_Player) Story_Player = Runtime::Current()->Find<StoryPlayer>();
  if (!LocalData_Control) LocalData_Control = Runtime::Current()->Find<LocalDataControl>();
  // Copied: the jump may end the chapter and start tearing the scene down.
  const int beau = _Data.beau, point = _Data.Point, index = _Data.Index;
  int jump = _Data.Jump;
  // A jump to the choice's own line could never finish: go on to the next line instead. Jumps
  // back to earlier lines are content's own (a question asked again) and stay.
  if (Story_Player && jump == Story_Player->Index) {
    Log::Error("選項跳回同一行（第 " + std::to_string(jump) + " 行），改往下一行");
    jump += 1;
  }
  if (Story_Player) {
    Story_Player->KeepBeforePick(beau);
    Story_Player->StoryJumpTo(jump);
  }
  auto* story = Runtime::Current()->Find<StoryControl>();
  if (LocalData_Control && story)
    LocalData_Control->SaveEventData(beau, point, index, story->StoryPlayer_Data);
  else
    Log::Error("選項沒有存檔：找不到存檔或劇情選擇元件");
  gameObject()->SetActive(false);
  ResumeReaderModes();
}

// Auto and fast-forward stopped at the choice; they go on past it only when the player asked for
// that and the pick did not end the chapter.
void StorySelectControl::ResumeReaderModes() {
  Runtime* rt = Runtime::Current();
  const bool goOn = LocalData_Control && LocalData_Control->Setting(PlayerSetting::ContinueAfterChoice) == 1 &&
                    Story_Player && Story_Player->enabled();
  auto* automatic = rt->Find<StoryAuto>();
  auto* fast = rt->Find<StoryFastForward>();
  for (StoryReaderMode* mode : {automatic ? &automatic->Mode : nullptr, fast ? &fast->Mode : nullptr}) {
    if (!mode) continue;
    if (goOn)
      mode->ResumeAfterChoice();
    else
      mode->Stop();
  }
}
