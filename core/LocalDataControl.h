#pragma once
// The save data: the only owner of everything kept between runs (player, route progress, gallery
// unlocks, the saved crowd, sound switches, progress flags). Every operation writes the keys it
// changed before it returns. The progress rules (chapters finished, choices, route choice,
// endings, play again) are in LocalDataProgress.cpp.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/LocalGameCharacherData.h"
#include "core/LocalIllustratedData.h"
#include "core/PaidStoryData.h"
#include "core/PlayRecords.h"
#include "core/PlayerData.h"
#include "core/PlayerSettings.h"
#include "core/StoryReadLines.h"
#include "core/WorkGuestData.h"
#include "platform/Component.h"
#include "platform/Services.h"

class StoryDataControl;
class EventDataControl;
class IllustratedDataControl;
class IPrefStore;
struct StoryPlayerData;

class LocalDataControl : public Component {
 public:
  COMPONENT(LocalDataControl)

  static constexpr int kCharacterCount = 5;

  // Design-time switches: delete every stored key at start-up / start new players with test funds.
  bool IsReset = false;
  bool IsTest = false;

  PlayerData Player_Data;
  std::array<LocalGameCharacherData, kCharacterCount> LocalGameCharacterData_Arr;
  StoryDataControl* StoryData_Control = nullptr;
  EventDataControl* EventData_Control = nullptr;
  IllustratedDataControl* IllustratedData_Control = nullptr;
  std::vector<LocalIllustratedData> Girl_Illustrated_Data;
  std::vector<LocalIllustratedData> Guest_Illustrated_Data;
  int32_t BGM_Stuats = 0;  // 0 music on, 1 off
  int32_t SE_Stuats = 0;   // 0 sound effects on, 1 off
  std::vector<WorkGuestData> TempGuestList;
  // The chapter paid for and not finished yet; none when the player owes nothing to replay.
  std::optional<PaidStoryData> PaidStory;
  bool IsFirst = false;  // no named player was found at start-up
  std::array<std::string, kCharacterCount> NameArr{"共通", "蘅音", "汐瑤", "晴嵐", "翊"};

  void Awake() override;
  // Counts the time played.
  void Update() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationQuit() override;

  // Save data.
  void Init();
  void GetBGMstuats();
  void GetSEstuats();
  void SetBGMstuats(int _Value);
  void SetSEstuats(int _Value);
  void SetFirst() { IsFirst = true; }
  void CreatePlayer(const std::string& _name);
  void ChangeName(const std::string& _name);
  void SavePlayerData();
  void SavePlayerWorkTime();
  void AddMoney(int _Value);
  void AddAchievement(int _Value);
  void GetTempGuestList();
  void SaveTempGuestList();
  void CleanTempGuestList();
  // The crowd on the work floor and the work time up to now, in one transaction: what a crash in
  // the shop would otherwise lose, and time in the shop that must not count again as time away.
  void SaveWorkFloor();
  // The chapter now prepared has been paid for; finishing it, the event page's jump and play again
  // clear that.
  void SavePaidStory(const StoryPlayerData& _Story);
  bool IsPaidStory(const StoryPlayerData& _Story) const;
  void CleanPaidStory();
  // Whole seconds from 1970-01-01 00:00:00 UTC to a local wall time (IClock::LocalSeconds form):
  // the Unix time of that moment, in 64 bits (WorkTime is decimal text, so old saves read the same
  // and stamps after January 2038 keep counting).
  int64_t DateTimeToStamp(int64_t time) const;
  void GetGirlIllustrated_Data();
  void GetGuestIllustrated_Data();
  void SaveGirlIllustrated_Data();
  void SaveGuestIllustrated_Data();
  // _Type 1 heroine gallery, 0 guest gallery.
  void OpenIllustrated(int _Type, int _Index);

  // Progress (LocalDataProgress.cpp).
  void AddCharacherScore(int _Index, int _Value);
  void SetEventSelect(const std::string& _SelectName, int _ChapterIndex);
  void SaveStoryData(const StoryPlayerData& StoryPlayer_Data);
  void ComputeCharactherSocre();
  // A story choice was picked: beau is the route scored (character index minus 1, -1 none), Point
  // its points, Index 0 for option A and 1 for option B.
  void SaveEventData(int beau, int Point, int Index, const StoryPlayerData& StoryPlayer_Data);
  template <class Select>
  void SaveEventData(const Select& _Data, const StoryPlayerData& StoryPlayer_Data) {
    SaveEventData(_Data.beau, _Data.Point, _Data.Index, StoryPlayer_Data);
  }
  void OpenCharacher(int _CharacherIndex);
  void SaveCharacherScore();
  void ResetCharacherScore();
  void CleanCharacterEventData(int _Ch_Index, int _Chapter_Index);
  bool IsAllStoryOver() const;
  // No chapter of this play-through is finished: the free first chapter was left before its end
  // (a kill, a reload) and is played again from its start rather than sold on the home page.
  bool IsFirstChapterOwed() const { return Player_Data.CharacherIndex == 0 && Player_Data.StoryIndex < 0; }
  void ReplayGame();
  // The game starts again from "Logo", which rebuilds every record from the store (play again, an
  // imported or restored save); nothing in memory is written first.
  void RestartFromLogo();

  // The story reader and the settings page (LocalDataReader.cpp): the lines read, under
  // "StoryReadLines", and the player's settings, one integer key each (core/PlayerSettings.h).
  StoryReadLines Read_Lines;
  std::array<int32_t, static_cast<int>(PlayerSetting::Count)> Settings_Arr{};
  void GetReadLines();
  // Marks a line of a chapter file read and stores the lines at once when it was new.
  void MarkLineRead(const std::string& _Chapter, int _Line);
  void GetSettings();
  int32_t Setting(PlayerSetting s) const;
  // Keeps and stores a setting and applies it (volumes, motion) at once; a value out of range is
  // logged and changes nothing.
  void SetSetting(PlayerSetting s, int _Value);
  void SetTextSpeed(int _Value);
  // Seconds per typed character at the stored speed.
  float TextSpeedSeconds() const;
  // Auto's pause at the stored auto speed, as a share of the normal pause.
  float AutoPauseScale() const;
  // The size of the story's dialogue, name plate and backlog as a share of their design size.
  float TextScale() const;

  // The records page's counters (LocalDataRecords.cpp), one integer key each, saturating.
  PlayRecords Play_Records;
  void GetPlayRecords();
  // A guest delivered in the shop; counted with the delivery's own writes when it batches them.
  void AddGuestServed();
  // The time played, the seconds not stored yet included.
  int32_t PlayedSeconds() const;
  // The two character records a story pick wrote, put back as they were before it, in one write.
  void RestoreCharacterRecords(const std::vector<std::pair<int, LocalGameCharacherData>>& _Records);

  // The key of a character's record.
  static std::string CharacterKey(int index);

  // Holds back every write of the records and flags from here on (not the switches or the reader's
  // keys), so that
  // CommitBatch stores them in one transaction of the store (a key written twice keeps its last
  // value); DiscardBatch drops them. Records in memory change as usual either way. Batches nest:
  // only the outermost CommitBatch writes.
  void BeginBatch();
  bool CommitBatch();
  void DiscardBatch();

 private:
  IPrefStore& prefs() const;
  void LoadPlayer();
  void LoadPaidStory();
  void ClampStoredCounters();
  void LoadCharacter(int index);
  void SaveCharacter(int index);
  bool ValidCharacter(int index, const char* operation) const;
  LocalEventData* EventEntry(int character, int eventIndex, const char* operation);
  void ApplyAnswer(LocalEventData& entry, int answer);
  void RecordStoryData(const StoryPlayerData& s);
  void FinishRoute(int route);
  void RaiseFlag(const char* key);
  void Store(const std::string& key, std::string text);
  void StoreInt(const std::string& key, int32_t value);
  void Store(const std::string& key, PrefValue value);
  // An int flag as the store will hold it once the batch under way is committed.
  int32_t StoredFlag(const std::string& key) const;

  std::optional<int32_t> ReadSetting(PlayerSetting s);
  void ApplySettings();
  void SavePlayTime();

  int batching_ = 0;  // depth of BeginBatch calls not yet committed
  std::vector<std::pair<std::string, PrefValue>> batch_;
  float playedSeconds_ = 0;  // time played not yet counted in whole seconds
};
