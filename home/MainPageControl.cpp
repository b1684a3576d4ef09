/*
 * Runs the home page's way into a story scene and the finished-game extras shown when it wakes.
 * ShowStory fills the shared StoryPlayer_Data record and puts its price in the dialog; Spend and
 * JumpToStroy then read that same record, so they rely on ShowStory having run first. The
 * all-routes story fills the record itself and costs nothing here.
 */
#include "home/MainPageControl.h"

#include "audio/BGMControl.h"
#include "core/LocalDataControl.h"
#include "events/data/EventDataControl.h"
#include "home/SystemDialogControl.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "story/StoryControl.h"
#include "widgets/DialogClass.h"
#include "work/data/SpecialGuestTimer.h"

void MainPageControl::Awake() {
  Runtime* rt = Runtime::Current();
  Story_Control = rt->Find<StoryControl>();
  LocalData_Control = rt->Find<LocalDataControl>();
  BGM_Control = rt->Find<BGMControl>();
  SystemDialog_Control = rt->Find<SystemDialogControl>();
  // Value 1 brings up the finished-everything message, value 2 shows the two extra buttons, and
  // with another value both buttons stay hidden.
  const int a = rt->prefs().GetInt("AllStoryOver");
  if (a == 1) {
    if (SystemDialog_Control) SystemDialog_Control->AllOverMessage();
  } else if (LocalData_Control && LocalData_Control->Player_Data.CharacherOver == 2) {
    // Written with the next save of the player record.
    LocalData_Control->Player_Data.CharacherOver = 3;
    // The mark has already moved from 2 to 3, whether or not the message is shown, so this branch
    // is taken once for each time it reaches 2.
    const bool allOver = Story_Control && Story_Control->StoryPlayer_Data.IsAllOver;
    if (!allOver && SystemDialog_Control) SystemDialog_Control->FirstOneOverMessage();
  }
  if (AllOver_Btn) AllOver_Btn->SetActive(a == 2);
  if (Cg_Illustrated_Btn) Cg_Illustrated_Btn->SetActive(a == 2);
}

// A null line list and an empty one both count as no lines; both jumps ask this before they change
// scene.
bool MainPageControl::HasLines() const {
  return Story_Control && Story_Control->StoryPlayer_Data.Story_Data &&
         !Story_Control->StoryPlayer_Data.Story_Data->empty();
}

void MainPageControl::ShowStory() {
  if (!Story_Control || !LocalData_Control) {
    Log::Error("主頁缺少劇情選擇或存檔元件");
    return;
  }
  // Must come first: the paid check, the price and the title below all read the record this call
  // prepares.
  Story_Control->SetStoryData();
  // Paid for before and never finished: it is offered again at no charge.
  const bool free = LocalData_Control->IsPaidStory(Story_Control->StoryPlayer_Data);
  // Zeroed in the shared record and not just in the message, because Spend later subtracts this
  // very field.
  if (free) Story_Control->StoryPlayer_Data.Price = 0;
  const int price = Story_Control->StoryPlayer_Data.Price;
  if (Dialog) {
    Dialog->SetMessage("確定要進入劇情嗎？\n消耗金錢" + std::to_string(price));
    // Money equal to the price is enough. Spend subtracts without comparing again, so it depends
    // on this button state.
    if (Dialog->SelectA) Dialog->SelectA->SetInteractable(LocalData_Control->Player_Data.Money >= price);
  }
  ShowPriceNotes(free, price);
  if (StoryPage) StoryPage->SetActive(true);
}

void MainPageControl::ShowPriceNotes(bool free, int price) {
  if (StoryTitle_txt) {
    const std::string title = PreparedTitle();
    StoryTitle_txt->text = title.empty() ? "" : "「" + title + "」";
  }
  if (!StoryNote_txt) return;
  // Widened to 64 bits so the subtraction cannot overflow. With price 500 and money 320 the note
  // asks for 180 more; with money 500 the result is 0 and the note stays empty.
  const int64_t missing = static_cast<int64_t>(price) - LocalData_Control->Player_Data.Money;
  if (free)
    StoryNote_txt->text = kFreeNote;
  else if (missing > 0)
    StoryNote_txt->text = "還差 " + std::to_string(missing) + " 金錢";
  else
    StoryNote_txt->text = "";
}

std::string MainPageControl::PreparedTitle() const {
  if (!Story_Control || !LocalData_Control) return "";
  return TitleOf(Story_Control->StoryPlayer_Data, LocalData_Control->Player_Data);
}

// Works only from the two records passed in, so a chapter that was merely peeked at can be named
// too. Each index is checked against its list, and one out of range gives an empty title.
std::string MainPageControl::TitleOf(const StoryPlayerData& s, const PlayerData& p) {
  auto* events = Runtime::Current()->Find<EventDataControl>();
  if (!events) return "";
  const int r = s.Character_Index;
  if (s.IsAllOver || r < 0) return "";
  // IsEnd counts from 1 and the result list from 0: route 3 with IsEnd 2 reads Result_List[1] of
  // entry 3. Route 0 has no ending and goes on to the chapter titles.
  if (r >= 1 && p.IsEnd >= 1) {  // the route's ending, named as the counters panel will name it
    if (r >= static_cast<int>(events->EventResultData_Arr.size())) return "";
    const auto& results = events->EventResultData_Arr[r].Result_List;
    const int e = p.IsEnd - 1;
    return e < static_cast<int>(results.size()) ? results[e].Result : "";
  }
  if (r >= static_cast<int>(events->CharacterEvent_Arr.size())) return "";
  const auto& chapters = events->CharacterEvent_Arr[r].ChapterData_List;
  const int k = s.Story_Index;
  return k >= 0 && k < static_cast<int>(chapters.size()) ? chapters[k].Chapter : "";
}

void MainPageControl::Spend() {
  if (!Story_Control || !LocalData_Control) return;
  // The money and the right to replay go into the store together: a crash between them would
  // otherwise take the money and forget what it bought.
  LocalData_Control->BeginBatch();
  // Subtracted before SavePlayerData so the saved record holds the new balance; a free chapter
  // subtracts 0.
  LocalData_Control->Player_Data.Money -= Story_Control->StoryPlayer_Data.Price;
  LocalData_Control->SavePlayerData();
  LocalData_Control->SavePaidStory(Story_Control->StoryPlayer_Data);
  LocalData_Control->CommitBatch();
}

void MainPageControl::JumpToStroy() {
  if (!HasLines()) {
    Log::Error("<<防呆>>劇情內無內容");
    return;
  }
  ChangeScene(kStoryScene);
}

void MainPageControl::JumpToAllOverStroy() {
  // Replaces whatever chapter was prepared, so the line check below looks at the all-routes story.
  if (Story_Control) Story_Control->SetAllOverStoryData();
  if (!HasLines()) {
    Log::Error("<<防呆>>劇情內無內容");
    return;
  }
  ChangeScene(kAllStoryScene);
}

void MainPageControl::ChangeScene(int Index) { Runtime::Current()->LoadScene(Index); }

void MainPageControl::setWorkBGM() {
  // A visiting special guest keeps its own music into the shop.
  auto* special = Runtime::Current()->Find<SpecialGuestTimer>();
  if (special && special->IsSpwan) return;
  if (!BGM_Control) BGM_Control = Runtime::Current()->Find<BGMControl>();
  if (BGM_Control) BGM_Control->SetBGM("BGM_05");
}
