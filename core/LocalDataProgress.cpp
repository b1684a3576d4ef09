// Progress rules of the save data: finishing chapters, recording choices, choosing the route after
// the common route, recording endings, and play again.
#include <algorithm>

#include "core/LocalDataControl.h"
#include "core/RouteChoice.h"
#include "core/Saturate.h"
#include "core/SaveBackups.h"
#include "core/SingletonObject.h"
#include "core/StoredValue.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "story/data/StoryDataControl.h"
#include "story/data/StoryPlayerData.h"

namespace {
// Integer flags stored under their own keys, outside the JSON records. They are written directly
// and never wait for a batch.
const char* kIsEvent = "IsEvent";
const char* kOneStoryOver = "OneStoryOver";
const char* kAllStoryOver = "AllStoryOver";

// Heroine-gallery entries unlocked when a route ends (index = route).
const std::vector<int> kRouteUnlocks[] = {{}, {}, {8, 9}, {10, 11}, {12, 13, 14}};

}  // namespace

void LocalDataControl::RaiseFlag(const char* key) {
  if (StoredFlag(key) <= 0) StoreInt(key, 1);
}

bool LocalDataControl::ValidCharacter(int index, const char* operation) const {
  if (index >= 0 && index < kCharacterCount) return true;
  Log::Error(std::string(operation) + "：沒有角色 " + std::to_string(index) + " 的紀錄");
  return false;
}

// The result points into the character's event list, so it is valid only until that list is
// resized or replaced. A null result has already been logged.
LocalEventData* LocalDataControl::EventEntry(int character, int eventIndex, const char* operation) {
  if (!ValidCharacter(character, operation)) return nullptr;
  auto& list = LocalGameCharacterData_Arr[character].LocalEventData_List;
  if (eventIndex >= 0 && eventIndex < static_cast<int>(list.size())) return &list[eventIndex];
  Log::Error(std::string(operation) + "：角色 " + std::to_string(character) + " 沒有第 " + std::to_string(eventIndex) +
             " 個事件紀錄（共 " + std::to_string(list.size()) + " 個）");
  return nullptr;
}

// Answering A, B, B on a new entry gives SelectStatus 1, 2, 2 and OpenStatus 1, 2, 1: a change of
// answer shows as 2 until the same answer is given again.
void LocalDataControl::ApplyAnswer(LocalEventData& entry, int answer) {
  if (entry.OpenStatus == 0) {
    entry.SelectStatus = answer;
    entry.OpenStatus = 1;
  } else if (entry.SelectStatus == answer) {
    entry.OpenStatus = 1;
  } else {
    entry.SelectStatus = answer;
    entry.OpenStatus = 2;
  }
}

// _Index is the route minus 1, so 0 scores route 1 and -1 the common route. Only memory changes;
// the caller has to save.
void LocalDataControl::AddCharacherScore(int _Index, int _Value) {
  if (ValidCharacter(_Index + 1, "AddCharacherScore")) {
    auto& score = LocalGameCharacterData_Arr[_Index + 1].Socre;
    score = Saturate::Add(score, _Value);
  }
}

void LocalDataControl::SetEventSelect(const std::string& _SelectName, int _ChapterIndex) {
  // The answer goes to the common route's record, and any name other than "A" counts as B. Nothing
  // is stored here.
  if (auto* entry = EventEntry(0, _ChapterIndex, "SetEventSelect")) ApplyAnswer(*entry, _SelectName == "A" ? 1 : 2);
}

void LocalDataControl::SaveEventData(int beau, int Point, int Index, const StoryPlayerData& s) {
  // A missing event entry is logged but does not stop the scoring below.
  if (auto* entry = EventEntry(s.Character_Index, s.SelectEventIndex, "SaveEventData"))
    ApplyAnswer(*entry, Index == 0 ? 1 : 2);
  // The answer belongs to the character being played, the points to the route scored. With beau 1
  // during the common route, record 0 gets the answer, record 2 the points, and both are saved.
  // With beau -1 no points are added.
  const int scored = beau >= 0 ? beau + 1 : 0;
  if (!ValidCharacter(scored, "SaveEventData")) return;
  if (beau >= 0)
    LocalGameCharacterData_Arr[scored].Socre = Saturate::Add(LocalGameCharacterData_Arr[scored].Socre, Point);
  SaveCharacter(scored);
  if (scored != s.Character_Index && ValidCharacter(s.Character_Index, "SaveEventData"))
    SaveCharacter(s.Character_Index);
}

// Everything a finished chapter changes reaches the store in one transaction: killed at any moment,
// the game comes back either before the chapter (still paid for, so replayed free) or after it with
// the ending's counter, flags and pictures all stored, never with an ending to buy again.
void LocalDataControl::SaveStoryData(const StoryPlayerData& s) {
  if (!ValidCharacter(s.Character_Index, "SaveStoryData")) return;
  const int overBefore = Player_Data.CharacherOver;
  BeginBatch();
  RecordStoryData(s);
  const bool stored = CommitBatch();
  // An ending is worth a backup, made once the ending is in the store.
  if (stored && overBefore < 2 && Player_Data.CharacherOver >= 2)
    SaveBackups::Make(prefs(), Runtime::Current()->clock(), "ending");
}

void LocalDataControl::RecordStoryData(const StoryPlayerData& s) {
  const int r = s.Character_Index;
  const int k = s.Story_Index;
  const auto* chapters = StoryData_Control ? StoryData_Control->RouteList(r) : nullptr;
  const int n = chapters ? static_cast<int>(chapters->size()) : 0;
  const bool last = k >= n - 1;

  Player_Data.GirlLevel = std::clamp(s.Chapter, 0, 7);
  OpenIllustrated(1, Player_Data.GirlLevel);
  if (r == 4) Player_Data.GirlLevel = 8;
  if (!last) {
    Player_Data.CharacherIndex = r;
    Player_Data.StoryIndex = k;
  } else if (r == 0) {
    ComputeCharactherSocre();
  } else {
    FinishRoute(r);
  }

  Player_Data.Chapter = s.Chapter;
  SavePlayerData();
  auto& stories = LocalGameCharacterData_Arr[r].LocalStoryData_List;
  if (k >= 0 && k < static_cast<int>(stories.size()))
    stories[k].Status = 1;
  else
    Log::Error("SaveStoryData：角色 " + std::to_string(r) + " 沒有第 " + std::to_string(k) + " 章的紀錄");
  SaveCharacter(r);
  CleanPaidStory();

  if (Player_Data.IsEnd < 1) return;
  // The last chapter brings it to 1, the ending chapter to 2. Stored here with the rest, not left
  // to the next save of the player record: a crash before that would sell the ending again.
  Player_Data.CharacherOver += 1;
  SavePlayerData();
  if (Player_Data.CharacherOver < 2) return;
  RaiseFlag(kOneStoryOver);
  if (IsAllStoryOver()) RaiseFlag(kAllStoryOver);
}

// The last chapter of a character route (and again its ending chapter): unlock the route's
// pictures and record which ending its score leads to.
void LocalDataControl::FinishRoute(int route) {
  for (int entry : kRouteUnlocks[route]) OpenIllustrated(1, entry);
  if (route == 4) LocalGameCharacterData_Arr[4].EndIndex = 3;
  LocalGameCharacherData& record = LocalGameCharacterData_Arr[route];
  const int v = record.Socre >= 1 ? 1 : 2;
  Player_Data.IsEnd = v;
  record.EndIndex |= v;
  StoreInt(kIsEvent, 1);
  SavePlayerData();
}

void LocalDataControl::ComputeCharactherSocre() {
  // The scores must be read before OpenCharacher, which sets them all to 0.
  const int a = LocalGameCharacterData_Arr[1].Socre;
  const int b = LocalGameCharacterData_Arr[2].Socre;
  const int c = LocalGameCharacterData_Arr[3].Socre;
  const int route = RouteFromScores(a, b, c);
  Player_Data.CharacherIndex = route;
  // The chosen route starts with no chapter finished.
  Player_Data.StoryIndex = -1;
  OpenCharacher(route);
}

void LocalDataControl::OpenCharacher(int _CharacherIndex) {
  if (ValidCharacter(_CharacherIndex, "OpenCharacher")) LocalGameCharacterData_Arr[_CharacherIndex].IsOpen = true;
  // Points collected so far served to choose the route; clearing them makes its ending depend only
  // on points scored from here on. All records are then saved, as each score was reset.
  ResetCharacherScore();
  SaveCharacherScore();
}

void LocalDataControl::SaveCharacherScore() {
  for (int i = 0; i < kCharacterCount; ++i) SaveCharacter(i);
}

void LocalDataControl::ResetCharacherScore() {
  for (auto& record : LocalGameCharacterData_Arr) record.Socre = 0;
}

void LocalDataControl::CleanCharacterEventData(int _Ch_Index, int _Chapter_Index) {
  if (!ValidCharacter(_Ch_Index, "CleanCharacterEventData")) return;
  auto& list = LocalGameCharacterData_Arr[_Ch_Index].LocalEventData_List;
  // Clears from the given chapter to the end: with four events and chapter 2, entries 2 and 3. A
  // negative chapter is raised to 0, since as size_t it would become huge and skip the loop.
  // OpenStatus is kept.
  for (size_t j = std::max(_Chapter_Index, 0); j < list.size(); ++j) {
    list[j].SelectStatus = 0;
    SaveCharacter(_Ch_Index);
  }
}

bool LocalDataControl::IsAllStoryOver() const {
  // EndIndex 3 means both ending bits are set. The common route has no ending, so the loop starts
  // at 1.
  for (int i = 1; i < kCharacterCount; ++i)
    if (LocalGameCharacterData_Arr[i].EndIndex < 3) return false;
  return true;
}

void LocalDataControl::ReplayGame() {
  SaveBackups::Make(prefs(), Runtime::Current()->clock(), "replay");
  PlayerData& p = Player_Data;
  p.CharacherIndex = 0;
  p.StoryIndex = -1;
  p.Chapter = 0;
  p.GirlLevel = 0;
  p.IsEnd = 0;
  p.CharacherOver = 0;
  p.IsBackTime = 1;
  CleanTempGuestList();
  CleanPaidStory();
  ResetCharacherScore();
  // Route D asks no choices, so its record is left as it is.
  for (int i = 0; i < 4; ++i) CleanCharacterEventData(i, 0);
  SavePlayerData();
  RestartFromLogo();
}

void LocalDataControl::RestartFromLogo() {
  // The persistent object goes with this component; the start scene builds a new one from the store.
  Runtime* rt = Runtime::Current();
  GameObject* holder = gameObject();
  if (auto* singleton = rt->Find<SingletonObject>())
    holder = singleton->gameObject();
  else
    while (holder->parent() && holder->parent() != rt->persistentRoot() && holder->parent() != rt->sceneRoot())
      holder = holder->parent();
  holder->Destroy();
  rt->LoadScene("Logo");
}
