/*
 * Copies the player record into the counters panel. Start finds the data holder and fills both
 * halves once. Nothing here runs per frame, so after a change to the record RestDisplay or
 * ShowChapter has to be called again. Without a data holder both leave the panel as it is.
 */
#include "widgets/UIControl.h"

#include <algorithm>

#include "core/LocalDataControl.h"
#include "events/data/EventDataControl.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "story/data/StoryDataControl.h"

void UIControl::Start() {
  LocalData_Control = Runtime::Current()->Find<LocalDataControl>();
  RestDisplay();
  ShowChapter();
}

void UIControl::RestDisplay() {
  if (!LocalData_Control) return;
  const PlayerData& p = LocalData_Control->Player_Data;
  if (Money_txt) Money_txt->text = std::to_string(p.Money);
  if (Achievement_txt) Achievement_txt->text = std::to_string(p.Achievement);
}

void UIControl::SetProgress(int percent) {
  if (Progress_txt) Progress_txt->text = std::to_string(percent) + "/100";
  if (Progress_bar) Progress_bar->fillAmount = percent / 100.f;
}

void UIControl::ShowChapter() {
  if (!LocalData_Control) return;
  const PlayerData& p = LocalData_Control->Player_Data;
  const int s = std::clamp(p.StoryIndex, 0, 100);
  const int r = p.CharacherIndex;
  // The chapter number always comes from the common route's list, whatever route is running.
  int n = 0;
  if (auto* story = LocalData_Control->StoryData_Control) {
    const auto& common = story->Common_StoryData_List;
    if (s < static_cast<int>(common.size()) && !common[s].StoryData_List.empty())
      n = common[s].StoryData_List.front().Chapter;
  }
  // The stored number counts from 0, so 0 reads as chapter 1; a missing or empty story entry gives
  // the same.
  if (Chapter_txt) Chapter_txt->text = "第 " + std::to_string(n + 1) + " 章";
  EventDataControl* events = LocalData_Control->EventData_Control;
  std::string title;
  if (p.CharacherOver >= 2) {
    if (events && r >= 0 && r < static_cast<int>(events->EventResultData_Arr.size())) {
      const auto& results = events->EventResultData_Arr[r].Result_List;
      // IsEnd counts from 1: 1 picks the first result, and 0 becomes -1, which leaves the title
      // empty.
      const int e = p.IsEnd - 1;
      if (e >= 0 && e < static_cast<int>(results.size())) title = results[e].Result;
    }
    if (ChapterName_txt) ChapterName_txt->text = title;
    SetProgress(100);
    return;
  }
  if (events && r >= 0 && r < static_cast<int>(events->CharacterEvent_Arr.size())) {
    const auto& chapters = events->CharacterEvent_Arr[r].ChapterData_List;
    if (n >= 0 && n < static_cast<int>(chapters.size())) title = chapters[n].Chapter;
  }
  if (ChapterName_txt) ChapterName_txt->text = title;
  // Progress goes in steps of 25 over five story indexes: index 7 gives 50, 9 gives 100 and 10
  // starts again at 0.
  SetProgress(p.IsEnd >= 1 ? 100 : (s % 5) * 25);
}
