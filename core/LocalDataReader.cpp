// What the story reader and the settings page keep between runs: the lines read and the player's
// settings (typing and auto speed, text size, skipping, reduced motion, the two volumes).
#include "audio/AudioControl.h"
#include "audio/BGMControl.h"
#include "core/LocalDataControl.h"
#include "core/StoredValue.h"
#include "platform/AudioSource.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace {
const char* kReadLinesKey = "StoryReadLines";
constexpr float kSecondsPerCharacter[] = {0.08f, 0.05f, 0.025f};  // slow, normal, fast
constexpr float kAutoPauseScale[] = {1.6f, 1.0f, 0.5f};           // slow, normal, fast
constexpr float kTextScale[] = {0.85f, 1.0f, 1.25f};              // small, normal, large
}  // namespace

void LocalDataControl::GetReadLines() {
  IPrefStore& store = Runtime::Current()->prefs();
  std::vector<ReadChapter> stored;
  // Emptied before the read, so missing or unreadable data starts with no lines read.
  Read_Lines = {};
  if (!StoredValue::Read(store, kReadLinesKey, stored)) return;
  if (!Read_Lines.Decode(stored))
    StoredValue::SetAside(store, kReadLinesKey, store.GetString(kReadLinesKey), "a run of lines out of range");
}

void LocalDataControl::MarkLineRead(const std::string& _Chapter, int _Line) {
  // The whole set is encoded and written again, but only when Mark reports a new line; rereading
  // costs no write.
  if (Read_Lines.Mark(_Chapter, _Line))
    StoredValue::Write(Runtime::Current()->prefs(), kReadLinesKey, Read_Lines.Encode());
}

std::optional<int32_t> LocalDataControl::ReadSetting(PlayerSetting s) {
  IPrefStore& store = Runtime::Current()->prefs();
  const PlayerSettingRange& range = RangeOf(s);
  auto stored = store.Get(range.key);
  if (!stored) return std::nullopt;
  if (!stored->isInt) {
    StoredValue::SetAside(store, range.key, stored->s, "expected an integer");
    return std::nullopt;
  }
  if (stored->i < range.low || stored->i > range.high) {
    StoredValue::SetAside(store, range.key, std::to_string(stored->i),
                          "out of range (" + std::to_string(range.low) + " to " + std::to_string(range.high) + ")");
    return std::nullopt;
  }
  return static_cast<int32_t>(stored->i);
}

void LocalDataControl::GetSettings() {
  for (int i = 0; i < static_cast<int>(PlayerSetting::Count); ++i) {
    const auto s = static_cast<PlayerSetting>(i);
    auto stored = ReadSetting(s);
    if (s == PlayerSetting::ReducedMotion && !stored) {
      // Nothing chosen in the game: the host's word stands (the browser passes on the system's
      // reduced-motion setting; elsewhere it is off).
      Settings_Arr[i] = Runtime::Current()->screen.reducedMotion ? 1 : 0;
      continue;
    }
    Settings_Arr[i] = stored.value_or(RangeOf(s).fallback);
  }
  ApplySettings();
}

int32_t LocalDataControl::Setting(PlayerSetting s) const { return Settings_Arr[static_cast<int>(s)]; }

void LocalDataControl::SetSetting(PlayerSetting s, int _Value) {
  const PlayerSettingRange& range = RangeOf(s);
  if (_Value < range.low || _Value > range.high) {
    Log::Error(std::string("設定值超出範圍，未保存：") + range.key + " = " + std::to_string(_Value));
    return;
  }
  Settings_Arr[static_cast<int>(s)] = _Value;
  Runtime::Current()->prefs().SetInt(range.key, _Value);
  ApplySettings();
}

// What the settings change outside the save: the sources' gains and the screen's motion.
void LocalDataControl::ApplySettings() {
  Runtime* rt = Runtime::Current();
  rt->screen.reducedMotion = Setting(PlayerSetting::ReducedMotion) == 1;
  auto gain = [this](PlayerSetting s) { return static_cast<float>(Setting(s)) / 100.f; };
  if (auto* music = rt->Find<BGMControl>(); music && music->Audio_Source)
    music->Audio_Source->SetGain(gain(PlayerSetting::BGMVolume));
  if (auto* effects = rt->Find<AudioControl>(); effects && effects->Audio_Source)
    effects->Audio_Source->SetGain(gain(PlayerSetting::SEVolume));
}

void LocalDataControl::SetTextSpeed(int _Value) { SetSetting(PlayerSetting::TextSpeed, _Value); }

float LocalDataControl::TextSpeedSeconds() const { return kSecondsPerCharacter[Setting(PlayerSetting::TextSpeed)]; }

float LocalDataControl::AutoPauseScale() const { return kAutoPauseScale[Setting(PlayerSetting::AutoSpeed)]; }

float LocalDataControl::TextScale() const { return kTextScale[Setting(PlayerSetting::TextSize)]; }
