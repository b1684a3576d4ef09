/*
 * Switches between the event pages and runs the jump back to an earlier chapter, from the
 * confirmation to the rewritten save. setButtonEvent stores the target and arms the dialog's two
 * buttons: A asks a second time and then leads to EventClickAction_C, while B cancels.
 * EventClickAction_C closes the dialog, has PrepareJump rewrite the save as one batch and hands
 * the target to the story before the scene changes. Once a jump has been prepared, jumped_ turns
 * further requests away.
 */
#include "events/CharacterEventControl.h"

#include <algorithm>

#include "core/LocalDataControl.h"
#include "core/SaveBackups.h"
#include "core/SaveHooks.h"
#include "events/ChapterClass.h"
#include "events/CharacterEventClass.h"
#include "events/EventClass.h"
#include "events/EventPageControl.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "story/StoryControl.h"
#include "story/data/StoryDataControl.h"
#include "widgets/DialogClass.h"

void CharacterEventControl::Awake() {
  Runtime* rt = Runtime::Current();
  LocalData_Control = rt->Find<LocalDataControl>();
  EventPage_Control = rt->Find<EventPageControl>();
  Story_Control = rt->Find<StoryControl>();
  MainPage_Control = rt->Find<ISceneChange>();
  CharacterEvent_Arr.clear();
  gameObject()->GetComponentsInChildren(CharacterEvent_Arr, true);
}

CharacterEventClass* CharacterEventControl::Page(int i) const {
  return i >= 0 && i < static_cast<int>(CharacterEvent_Arr.size()) ? CharacterEvent_Arr[i] : nullptr;
}

void CharacterEventControl::SetEditMode() {
  CharacterEventClass* page = Page(CurrentPage_Index);
  if (!page) return;
  page->PreViewChapter(0);
  // PrepareJump replays whatever this list holds, so picks from an earlier edit must go.
  page->SelectEvent_List.clear();
}

void CharacterEventControl::ReplayEventPage(int _Index) {
  if (CharacterEventClass* page = Page(_Index)) page->RePlay();
}

void CharacterEventControl::EventPageChange(int _Index) {
  // Checked before any page is hidden, so a bad index leaves the current page on show.
  if (!Page(_Index)) {
    Log::Error("事件頁沒有第 " + std::to_string(_Index) + " 頁");
    return;
  }
  for (CharacterEventClass* page : CharacterEvent_Arr) page->gameObject()->SetActive(false);
  Page(_Index)->gameObject()->SetActive(true);
  CurrentPage_Index = _Index;
}

void CharacterEventControl::GetEventEditorStatus() {
  // With no picks the target is chapter 0 of page 0. Otherwise the pick with the highest chapter
  // index decides, whatever the order: picks in chapters 0, 2 and 1 give 2.
  ChapterReference target{0, 0, Page(0)};
  if (CharacterEventClass* page = Page(CurrentPage_Index)) {
    const EventClass* last = nullptr;
    for (const EventClass* p : page->SelectEvent_List)
      if (p->myChapter && (!last || p->myChapter->Index > last->myChapter->Index)) last = p;
    if (last)
      target = {last->myChapter->Characher_Index, last->myChapter->Index, last->myChapter->CharacterEvent_Class};
  }
  setButtonEvent(target);
}

void CharacterEventControl::setButtonEvent(const ChapterClass& _ChapterClass) {
  setButtonEvent(
      ChapterReference{_ChapterClass.Characher_Index, _ChapterClass.Index, _ChapterClass.CharacterEvent_Class});
}

void CharacterEventControl::setButtonEvent(const ChapterReference& target) {
  // The switch wakes after this control, so it is looked up when first needed.
  if (!EventPage_Control) EventPage_Control = Runtime::Current()->Find<EventPageControl>();
  if (!EventPage_Control || !EventPage_Control->Mode) {
    Log::Info("目前是預覽模式唷:False");
    return;
  }
  if (jumped_) return;
  Chapter_Class = target;
  if (!Event_Dialog || !Event_Dialog->SelectA || !Event_Dialog->SelectB) {
    Log::Error("事件頁沒有確認對話框");
    return;
  }
  if (Event_Dialog->gameObject()->activeSelf()) return;  // a confirmation is already showing
  // Added only past the checks above; a second request during an open dialog would otherwise
  // attach the actions twice.
  Event_Dialog->SelectA->onClick.AddListener([this] { EventClickAction_A(); });
  Event_Dialog->SelectB->onClick.AddListener([this] { EventClickAction_B(); });
  Event_Dialog->SetMessage(kFirstText);
}

void CharacterEventControl::EventClickAction_A() {
  if (!Event_Dialog || !Event_Dialog->SelectA) return;
  // Without this the second tap would ask again as well as confirm.
  Event_Dialog->SelectA->onClick.RemoveAllListeners();
  Event_Dialog->SelectA->onClick.AddListener([this] { EventClickAction_C(); });
  Event_Dialog->SetMessage(kSecondText);
}

void CharacterEventControl::ClearDialog() {
  if (!Event_Dialog) return;
  if (Event_Dialog->SelectA) Event_Dialog->SelectA->onClick.RemoveAllListeners();
  if (Event_Dialog->SelectB) Event_Dialog->SelectB->onClick.RemoveAllListeners();
  Event_Dialog->Close();
}

void CharacterEventControl::EventClickAction_B() {
  ClearDialog();
  Chapter_Class.reset();
}

void CharacterEventControl::EventClickAction_C() {
  if (jumped_ || !Chapter_Class) {
    Log::Warning("時光回溯已經開始，這次確認不再執行");
    return;
  }
  // PrepareJump moves its argument on to the chapter to play next, so it gets a copy, stored back
  // only on success.
  ChapterReference t = *Chapter_Class;
  ClearDialog();
  if (!PrepareJump(t)) {
    Chapter_Class.reset();
    return;
  }
  jumped_ = true;
  Chapter_Class = t;
  // PrepareJump succeeds only with Story_Control present, so it is used unchecked here.
  Story_Control->SetStoryData();
  JumpStory();
}

// Replays the counted picks into the save and writes the whole result, player record included, in
// one transaction: a jump cut short leaves the save as it was before, never half of it.
bool CharacterEventControl::PrepareJump(ChapterReference& t) {
  auto* library = Runtime::Current()->Find<StoryDataControl>();
  if (!LocalData_Control || !Story_Control || !library || !t.CharacterEvent_Class) {
    Log::Error("時光回溯缺少存檔、劇情或事件頁，沒有執行");
    return false;
  }
  LocalDataControl& save = *LocalData_Control;
  // Called before the first change, while the save still holds the progress the jump gives up.
  SaveBackups::Make(Runtime::Current()->prefs(), Runtime::Current()->clock(), "jump");
  // The save object is changed in memory too, so these copies put it back if the target is not
  // found or the commit fails.
  const PlayerData playerBefore = save.Player_Data;
  const auto recordsBefore = save.LocalGameCharacterData_Arr;
  const auto paidBefore = save.PaidStory;
  const auto& picks = t.CharacterEvent_Class->SelectEvent_List;
  const int n = static_cast<int>(picks.size());

  save.BeginBatch();
  save.ResetCharacherScore();
  for (const EventClass* p : picks) {
    // For t.Index 2 the picks of chapters 0 to 2 count and one of chapter 3 is passed over.
    if (!p->myChapter || p->myChapter->Index > t.Index) continue;
    save.AddCharacherScore(p->TargetIndex, p->TempScore);
    save.SetEventSelect(p->SelectName, p->myChapter->Index);
  }
  if (n == kCommonChapters) {
    save.ComputeCharactherSocre();
    const int r = save.Player_Data.CharacherIndex;
    t.Characher_Index = r;
    // The story selection prepares the chapter after StoryIndex: ComputeCharactherSocre's -1 makes
    // that the route's first chapter, whose choice number the story then records its pick under.
    const auto* route = library->RouteList(r);
    t.Index = route && !route->empty() && !route->front().StoryData_List.empty()
                  ? route->front().StoryData_List.front().Chapter
                  : -1;
    t.CharacterEvent_Class = Page(r);
  } else {
    save.SaveCharacherScore();
    // Three picks, when they take this branch, give Chapter 3, StoryIndex 2 and t.Index 3.
    save.Player_Data.Chapter = n;
    save.Player_Data.CharacherIndex = t.Characher_Index;
    save.Player_Data.StoryIndex = n - 1;  // the target chapter is the next one, as after finishing chapter n - 1
    t.Index = n;
  }
  save.Player_Data.IsEnd = 0;
  save.Player_Data.CharacherOver = 0;
  // Needs the final t, which names the chapter to play next rather than the one the dialog was
  // opened for.
  save.CleanCharacterEventData(t.Characher_Index, t.Index);
  for (int c = 1; c <= 3; ++c) save.CleanCharacterEventData(c, 0);

  // Looked up before the commit, so a target with no story line is refused while the batch can
  // still be dropped.
  bool ok = library->GetStoryIndex(t.Characher_Index, t.Index) >= 0;
  if (ok) {
    save.CleanPaidStory();  // the jump plays another chapter: what was paid for is given up
    save.SavePlayerData();
    ok = save.CommitBatch();
  } else {
    save.DiscardBatch();
  }
  if (!ok) {
    save.Player_Data = playerBefore;
    save.LocalGameCharacterData_Arr = recordsBefore;
    save.PaidStory = paidBefore;
    Log::Error("時光回溯沒有完成，進度保持原樣");
  }
  return ok;
}

void CharacterEventControl::JumpStory() {
  if (!Chapter_Class || !Story_Control) return;
  Story_Control->JumpStoryPlayerData(*Chapter_Class);
  Chapter_Class.reset();
  // Loads the scene directly when no scene-change control was found.
  if (MainPage_Control)
    MainPage_Control->ChangeScene(kStoryScene);
  else
    Runtime::Current()->LoadScene(kStoryScene);
}
