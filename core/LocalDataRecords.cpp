// The records page's counters and the story rollback's undo of a pick.
#include "core/LocalDataControl.h"
#include "core/Saturate.h"
#include "core/StoredValue.h"
#include "platform/Json.h"
#include "platform/Runtime.h"

namespace {
// Time played is stored once a minute of it has gathered (and on focus changes and quitting), so a
// killed game loses under a minute of the count and the store is not written every second.
constexpr float kPlayTimeStep = 60;
}  // namespace

void LocalDataControl::GetPlayRecords() {
  IPrefStore& store = prefs();
  Play_Records.PlayTime = StoredValue::ReadInt(store, PlayRecords::kPlayTimeKey);
  Play_Records.GuestsServed = StoredValue::ReadInt(store, PlayRecords::kGuestsServedKey);
  Play_Records.MoneyEarned = StoredValue::ReadInt(store, PlayRecords::kMoneyEarnedKey);
  // A counter never goes below 0; a negative stored one is a damaged value.
  for (auto [key, value] : {std::pair{PlayRecords::kPlayTimeKey, &Play_Records.PlayTime},
                            std::pair{PlayRecords::kGuestsServedKey, &Play_Records.GuestsServed},
                            std::pair{PlayRecords::kMoneyEarnedKey, &Play_Records.MoneyEarned}})
    if (*value < 0) {
      StoredValue::SetAside(store, key, std::to_string(*value), "a counter below 0");
      *value = 0;
    }
}

void LocalDataControl::Update() {
  playedSeconds_ += Runtime::Current()->time.deltaTime;
  if (playedSeconds_ >= kPlayTimeStep) SavePlayTime();
}

void LocalDataControl::SavePlayTime() {
  const auto whole = static_cast<int32_t>(playedSeconds_);
  if (whole <= 0) return;
  playedSeconds_ -= static_cast<float>(whole);
  Play_Records.PlayTime = Saturate::Add(Play_Records.PlayTime, whole);
  StoreInt(PlayRecords::kPlayTimeKey, Play_Records.PlayTime);
}

int32_t LocalDataControl::PlayedSeconds() const {
  return Saturate::Add(Play_Records.PlayTime, static_cast<int32_t>(playedSeconds_));
}

void LocalDataControl::AddGuestServed() {
  Play_Records.GuestsServed = Saturate::Add(Play_Records.GuestsServed, 1);
  StoreInt(PlayRecords::kGuestsServedKey, Play_Records.GuestsServed);
}

void LocalDataControl::RestoreCharacterRecords(const std::vector<std::pair<int, LocalGameCharacherData>>& _Records) {
  BeginBatch();
  for (const auto& [index, record] : _Records) {
    if (!ValidCharacter(index, "RestoreCharacterRecords")) continue;
    LocalGameCharacterData_Arr[index] = record;
    SaveCharacter(index);
  }
  CommitBatch();
}
