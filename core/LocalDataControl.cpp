/*
 * Loads the saved records at start-up, keeps them in memory for the scenes, and writes them back
 * as JSON text or integers under fixed keys. Awake finds the gallery, story and event data first,
 * because Init sizes new records from them. Changes to the records update memory and then go
 * through Store, which writes at once or, between BeginBatch and CommitBatch, collects the values
 * for one transaction. The sound switches bypass that path and are written directly. Losing focus
 * or quitting saves the player record, and in the Work scene the crowd and the work time too.
 */
#include "core/LocalDataControl.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "audio/AudioControl.h"
#include "audio/BGMControl.h"
#include "core/Saturate.h"
#include "core/SaveBackups.h"
#include "core/SaveHooks.h"
#include "core/SaveStatusDisplay.h"
#include "core/StoredValue.h"
#include "core/UpdateReadyDisplay.h"
#include "events/data/EventDataControl.h"
#include "gallery/data/IllustratedDataControl.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "story/data/StoryDataControl.h"
#include "story/data/StoryPlayerData.h"

namespace {
// These texts are the addresses of records in existing saves: changing one leaves the old record
// behind and starts an empty one.
const char* kPlayerKey = "PlayerData";
const char* kGirlKey = "Girl_Illustrated_Data";
const char* kGuestKey = "Guest_Illustrated_Data";
const char* kTempGuestKey = "TempGuestList";
const char* kPaidStoryKey = "PaidStory";

// Entry i carries index i and status 0, so a count of 3 gives {0,0}, {1,0}, {2,0}. OpenIllustrated
// looks entries up by position and relies on this order.
std::vector<LocalIllustratedData> LockedList(size_t count) {
  std::vector<LocalIllustratedData> list;
  for (size_t i = 0; i < count; ++i) list.push_back({static_cast<int32_t>(i), 0});
  return list;
}

// A stamp of fewer than two characters ("0", "") counts as none.
int64_t ParseStamp(const std::string& text) {
  if (text.size() < 2) return 0;
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is not a digit without reporting an error, so
  // "12a" would pass as 12. Comparing end with the end of the text rejects it, and overflow
  // arrives through ec.
  if (ec != std::errc() || end != text.data() + text.size()) {
    Log::Error("WorkTime 不是數字，視為 0：" + text);
    return 0;
  }
  return value;
}
}  // namespace

IPrefStore& LocalDataControl::prefs() const { return Runtime::Current()->prefs(); }

// The index is the position in LocalGameCharacterData_Arr, so reordering the characters would
// attach saved records to other routes.
std::string LocalDataControl::CharacterKey(int index) { return "LocalGameCharacterData_" + std::to_string(index); }

void LocalDataControl::Awake() {
  SaveStatusDisplay::Build(gameObject());
  UpdateReadyDisplay::Build(gameObject());
  // The reset has to come before Init, which would otherwise load the old records into memory, and
  // the backup has to come before DeleteAll.
  if (IsReset) {
    SaveBackups::Make(prefs(), Runtime::Current()->clock(), "reset");
    prefs().DeleteAll();
  }
  Runtime* rt = Runtime::Current();
  IllustratedData_Control = rt->Find<IllustratedDataControl>();
  StoryData_Control = rt->Find<StoryDataControl>();
  EventData_Control = rt->Find<EventDataControl>();
  if (!IllustratedData_Control || !StoryData_Control || !EventData_Control)
    Log::Error("LocalDataControl 啟動時缺少圖鑑、劇情或事件資料，相關紀錄以 0 筆建立");
  Init();
}

// The player is loaded before the characters, and the event results are handed over last because
// they need the EndIndex of each loaded record.
void LocalDataControl::Init() {
  GetBGMstuats();
  GetSEstuats();
  GetSettings();
  GetReadLines();
  GetPlayRecords();
  GetGirlIllustrated_Data();
  GetGuestIllustrated_Data();
  LoadPlayer();
  LoadPaidStory();
  for (int i = 0; i < kCharacterCount; ++i) LoadCharacter(i);
  if (!EventData_Control) return;
  for (int i = 0; i < kCharacterCount; ++i)
    EventData_Control->SetEventResultStatus(i, LocalGameCharacterData_Arr[i].EndIndex);
}

// Money and achievement outside 0 .. 2^31-1 (a damaged or edited save) would make the whole
// record unreadable: they are clamped into range instead, after the original is copied aside.
void LocalDataControl::ClampStoredCounters() {
  auto stored = prefs().Get(kPlayerKey);
  Json j;
  std::string error;
  if (!stored || stored->isInt || !JsonCodec::Parse(stored->s, j, kPlayerKey, error) || !j.is_object()) return;
  std::string changes;
  for (const char* field : {"Money", "Achievement"}) {
    auto it = j.find(field);
    if (it == j.end() || !it->is_number_integer()) continue;
    // JSON integers may be unsigned and exceed int64_t. Capping them at INT64_MAX before the cast
    // keeps a huge value from turning negative and being clamped to 0 instead of the maximum.
    const int64_t value = it->is_number_unsigned()
                              ? static_cast<int64_t>(std::min<uint64_t>(it->get<uint64_t>(), INT64_MAX))
                              : it->get<int64_t>();
    // A Money of 3000000000 becomes 2147483647 and -5 becomes 0. Values in range are skipped
    // below, so an intact record is neither copied nor rewritten.
    const int64_t clamped = std::clamp<int64_t>(value, 0, INT32_MAX);
    if (clamped == value) continue;
    changes += std::string(changes.empty() ? "" : "，") + field + " " + std::to_string(value) + " 改為 " +
               std::to_string(clamped);
    *it = clamped;
  }
  if (changes.empty()) return;
  const std::string copyKey = StoredValue::CopyAside(prefs(), kPlayerKey, stored->s);
  Log::Error("存檔的數值超出範圍：" + changes + "（原本的紀錄另存為 " + copyKey + "）");
  prefs().SetString(kPlayerKey, JsonCodec::Dump(j));
}

void LocalDataControl::LoadPlayer() {
  auto stored = prefs().Get(kPlayerKey);
  const bool tooShort = !stored || (!stored->isInt && stored->s.size() < 2);
  // Clamping works on the stored text and must run before Read, which could not take an oversized
  // number into the 32-bit fields.
  if (!tooShort) ClampStoredCounters();
  if (tooShort || !StoredValue::Read(prefs(), kPlayerKey, Player_Data) || Player_Data.Name.empty()) {
    IsFirst = true;
    return;
  }
  IsFirst = false;
  // A record without a work time gets the current moment, so later time calculations have a
  // starting point.
  if (Player_Data.WorkTime.empty()) SavePlayerWorkTime();
  GetTempGuestList();
}

// Either reads the stored record or builds a fresh one sized from the story and event data and
// stores it at once. If that data is absent, the matching list stays empty.
void LocalDataControl::LoadCharacter(int index) {
  LocalGameCharacherData& record = LocalGameCharacterData_Arr[index];
  if (StoredValue::Read(prefs(), CharacterKey(index), record)) {
    // Route 0 is opened in memory whatever its record says; the change reaches the store with the
    // next save of that record.
    LocalGameCharacterData_Arr[0].IsOpen = true;
    return;
  }
  // No record yet (or an unreadable one, set aside): one entry per chapter and per event chapter.
  record = LocalGameCharacherData{};
  const auto* chapters = StoryData_Control ? StoryData_Control->RouteList(index) : nullptr;
  for (size_t j = 0; chapters && j < chapters->size(); ++j)
    record.LocalStoryData_List.push_back({index, static_cast<int32_t>(j), 0});
  if (EventData_Control && index < static_cast<int>(EventData_Control->CharacterEvent_Arr.size())) {
    const size_t events = EventData_Control->CharacterEvent_Arr[index].ChapterData_List.size();
    for (size_t c = 0; c < events; ++c) record.LocalEventData_List.push_back({index, static_cast<int32_t>(c), 0, 0});
  }
  record.IsOpen = index == 0;
  SaveCharacter(index);
}

void LocalDataControl::SaveCharacter(int index) {
  Store(CharacterKey(index), JsonCodec::ToText(LocalGameCharacterData_Arr[index]));
}

void LocalDataControl::Store(const std::string& key, std::string text) {
  Store(key, PrefValue{false, 0, std::move(text)});
}

void LocalDataControl::StoreInt(const std::string& key, int32_t value) { Store(key, PrefValue{true, value, ""}); }

// Outside a batch the value is written immediately. Inside one, an entry with the same key is
// replaced, so batch_ holds each key once with its latest value.
void LocalDataControl::Store(const std::string& key, PrefValue value) {
  if (!batching_) {
    prefs().WriteBatch({{key, std::move(value)}});
    return;
  }
  for (auto& [k, v] : batch_)
    if (k == key) {
      v = std::move(value);
      return;
    }
  batch_.emplace_back(key, std::move(value));
}

// The waiting batch is searched first, because during a batch the store still holds the value from
// before it.
int32_t LocalDataControl::StoredFlag(const std::string& key) const {
  for (const auto& [k, v] : batch_)
    if (k == key && v.isInt) return static_cast<int32_t>(v.i);
  return StoredValue::ReadInt(prefs(), key);
}

void LocalDataControl::BeginBatch() {
  if (batching_++ == 0) batch_.clear();
}

// Drops the whole nest, not just the innermost level: the depth returns to 0 and later Store calls
// write immediately again.
void LocalDataControl::DiscardBatch() {
  batching_ = 0;
  batch_.clear();
}

// An inner commit only lowers the depth and returns true, which does not mean anything was
// written. The outermost call returns the store's result, or true when there was nothing to write.
bool LocalDataControl::CommitBatch() {
  if (batching_ > 1) {
    --batching_;
    return true;
  }
  batching_ = 0;
  IPrefStore::Writes writes = std::move(batch_);
  batch_.clear();
  return writes.empty() || prefs().WriteBatch(writes);
}

// Since 0 means on, MuteSetting receives true for music on and false for off; GetSEstuats follows
// the same convention.
void LocalDataControl::GetBGMstuats() {
  BGM_Stuats = StoredValue::ReadInt(prefs(), "BGM_Stuats");
  if (auto* music = Runtime::Current()->Find<BGMControl>())
    music->MuteSetting(BGM_Stuats == 0);
  else
    Log::Warning("找不到音樂元件，音樂開關稍後才會套用");
}

void LocalDataControl::GetSEstuats() {
  SE_Stuats = StoredValue::ReadInt(prefs(), "SE_Stuats");
  if (auto* sound = Runtime::Current()->Find<AudioControl>())
    sound->MuteSetting(SE_Stuats == 0);
  else
    Log::Warning("找不到音效元件，音效開關稍後才會套用");
}

// Stores the switch without applying it to the music component, and does so even while a batch is
// open.
void LocalDataControl::SetBGMstuats(int _Value) {
  BGM_Stuats = _Value;
  prefs().SetInt("BGM_Stuats", _Value);
}

void LocalDataControl::SetSEstuats(int _Value) {
  SE_Stuats = _Value;
  prefs().SetInt("SE_Stuats", _Value);
}

void LocalDataControl::CreatePlayer(const std::string& _name) {
  SetBGMstuats(0);
  SetSEstuats(0);
  PlayerData& p = Player_Data;
  p.Name = _name;
  p.GirlLevel = 0;
  p.CharacherIndex = 0;
  // Chapter indexes start at 0, so -1 means none is finished; together with CharacherIndex 0 it
  // makes IsFirstChapterOwed true.
  p.StoryIndex = -1;
  p.Money = 0;
  p.Achievement = 0;
  if (IsTest) {
    p.Money = 9999999;
    p.Achievement = 999999;
  }
  p.Product = 0;
  p.WorkTime = std::to_string(DateTimeToStamp(Runtime::Current()->clock().LocalSeconds()));
  p.Tutorial_Index = 0;
  p.EventTutorial_Index = 0;
  p.IsEnd = 0;
  p.CharacherOver = 0;
  p.IsBackTime = 0;
  SavePlayerData();
  CleanPaidStory();  // a new player owes nothing to replay
}

void LocalDataControl::ChangeName(const std::string& _name) {
  Player_Data.Name = _name;
  SavePlayerData();
}

void LocalDataControl::SavePlayerData() { Store(kPlayerKey, JsonCodec::ToText(Player_Data)); }

// With an offset of 28800 seconds (UTC+8), a local time of 1000028800 gives the stamp 1000000000.
int64_t LocalDataControl::DateTimeToStamp(int64_t time) const {
  // The epoch written in local wall time lies one UTC offset after 0.
  return time - Runtime::Current()->clock().UtcOffsetSeconds();
}

void LocalDataControl::SavePlayerWorkTime() {
  const int64_t now = DateTimeToStamp(Runtime::Current()->clock().LocalSeconds());
  const int64_t old = ParseStamp(Player_Data.WorkTime);
  // Never move backwards: a stamp ahead of the clock stays.
  Player_Data.WorkTime = std::to_string(std::max(old, now));
  SavePlayerData();
}

void LocalDataControl::AddMoney(int _Value) {
  Player_Data.Money = Saturate::Add(Player_Data.Money, _Value);
  // Only income counts towards MoneyEarned: adding 500 and then -300 changes Money by 200 but
  // MoneyEarned by 500. Both sums saturate instead of overflowing.
  if (_Value > 0) {
    Play_Records.MoneyEarned = Saturate::Add(Play_Records.MoneyEarned, _Value);
    StoreInt(PlayRecords::kMoneyEarnedKey, Play_Records.MoneyEarned);
  }
  SavePlayerData();
}

void LocalDataControl::AddAchievement(int _Value) {
  Player_Data.Achievement = Saturate::Add(Player_Data.Achievement, _Value);
  SavePlayerData();
}

void LocalDataControl::GetTempGuestList() { StoredValue::Read(prefs(), kTempGuestKey, TempGuestList); }

// Without a crowd in the scene, both the list in memory and the stored one stay as they were.
void LocalDataControl::SaveTempGuestList() {
  auto* crowd = Runtime::Current()->Find<IGuestCrowd>();
  if (!crowd) {
    Log::Error("找不到店裡的客人管理，沒有保存客人");
    return;
  }
  TempGuestList = crowd->SaveTempGuestData();
  Store(kTempGuestKey, JsonCodec::ToText(TempGuestList));
}

// Clears only the stored list; TempGuestList in memory keeps its guests.
void LocalDataControl::CleanTempGuestList() { Store(kTempGuestKey, ""); }

// The batch may sit inside a caller's own, in which case the writes wait for the outer commit. If
// no crowd is found, the work time is still saved.
void LocalDataControl::SaveWorkFloor() {
  BeginBatch();
  SaveTempGuestList();
  SavePlayerWorkTime();
  CommitBatch();
}

void LocalDataControl::LoadPaidStory() {
  PaidStoryData stored;
  if (StoredValue::Read(prefs(), kPaidStoryKey, stored))
    PaidStory = stored;
  else
    PaidStory.reset();
}

void LocalDataControl::SavePaidStory(const StoryPlayerData& _Story) {
  PaidStory = PaidStoryData{_Story.Character_Index, _Story.Story_Index, _Story.Chapter, Player_Data.IsEnd};
  Store(kPaidStoryKey, JsonCodec::ToText(*PaidStory));
}

// IsEnd is compared as well, so a payment recorded under one IsEnd value does not cover the same
// chapter under another.
bool LocalDataControl::IsPaidStory(const StoryPlayerData& _Story) const {
  return PaidStory && !_Story.IsAllOver && PaidStory->Character_Index == _Story.Character_Index &&
         PaidStory->Story_Index == _Story.Story_Index && PaidStory->Chapter == _Story.Chapter &&
         PaidStory->IsEnd == Player_Data.IsEnd;
}

void LocalDataControl::CleanPaidStory() {
  // Memory can be empty while the store still holds text that LoadPaidStory could not read, so
  // both are checked before the write is skipped.
  const bool stored = PaidStory.has_value() || !prefs().GetString(kPaidStoryKey).empty();
  PaidStory.reset();
  if (stored) Store(kPaidStoryKey, "");
}

// The locked list used when nothing could be read stays in memory here; opening an entry stores
// it.
void LocalDataControl::GetGirlIllustrated_Data() {
  if (StoredValue::Read(prefs(), kGirlKey, Girl_Illustrated_Data)) return;
  Girl_Illustrated_Data =
      LockedList(IllustratedData_Control ? IllustratedData_Control->Girl_IllustratedData_List.size() : 0);
}

void LocalDataControl::GetGuestIllustrated_Data() {
  if (StoredValue::Read(prefs(), kGuestKey, Guest_Illustrated_Data)) return;
  Guest_Illustrated_Data =
      LockedList(IllustratedData_Control ? IllustratedData_Control->Guest_IllustratedData_List.size() : 0);
}

void LocalDataControl::SaveGirlIllustrated_Data() { Store(kGirlKey, JsonCodec::ToText(Girl_Illustrated_Data)); }

void LocalDataControl::SaveGuestIllustrated_Data() { Store(kGuestKey, JsonCodec::ToText(Guest_Illustrated_Data)); }

void LocalDataControl::OpenIllustrated(int _Type, int _Index) {
  if (_Type != 0 && _Type != 1) return;
  auto& list = _Type == 1 ? Girl_Illustrated_Data : Guest_Illustrated_Data;
  if (_Index < 0 || _Index >= static_cast<int>(list.size())) return;
  // An entry already opened keeps its status and causes no further write.
  if (list[_Index].Status != 0) return;
  list[_Index].Status = 1;
  if (_Type == 1)
    SaveGirlIllustrated_Data();
  else
    SaveGuestIllustrated_Data();
}

void LocalDataControl::OnApplicationFocus(bool focus) {
  SavePlayTime();
  if (Runtime::Current()->sceneName() != "Work") {
    SavePlayerData();
    return;
  }
  // Regaining focus in the shop must not call SaveWorkFloor: it would move WorkTime to now and
  // erase the interval since focus was lost.
  if (focus) {
    if (auto* clock = Runtime::Current()->Find<IWorkClock>())
      clock->GetCurrentTime();
    else
      Log::Error("找不到打工時鐘，沒有結算離開的時間");
    return;
  }
  SaveWorkFloor();
}

// Saves as a loss of focus does; outside the shop WorkTime is written back unchanged.
void LocalDataControl::OnApplicationQuit() {
  SavePlayTime();
  if (Runtime::Current()->sceneName() != "Work") {
    SavePlayerData();
    return;
  }
  SaveWorkFloor();
}
