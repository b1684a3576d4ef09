// What the story reader keeps between runs: the lines this save has read and the typing speed.
#include "core/LocalDataControl.h"
#include "core/StoredValue.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace {
const char* kReadLinesKey = "StoryReadLines";
const char* kTextSpeedKey = "TextSpeed";
// Indexed by Text_Speed, so the order must match the stored values 0 to 2.
constexpr float kSecondsPerCharacter[] = {0.08f, 0.05f, 0.025f};  // slow, normal, fast
constexpr int kNormalSpeed = 1;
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

void LocalDataControl::GetTextSpeed() {
  IPrefStore& store = Runtime::Current()->prefs();
  // Normal speed stays in force when the key is missing, holds text or is out of range; the last
  // two are also set aside.
  Text_Speed = kNormalSpeed;
  auto stored = store.Get(kTextSpeedKey);
  if (!stored) return;
  if (!stored->isInt) {
    StoredValue::SetAside(store, kTextSpeedKey, stored->s, "expected an integer");
  } else if (stored->i < 0 || stored->i > 2) {
    StoredValue::SetAside(store, kTextSpeedKey, std::to_string(stored->i), "not a text speed (0 to 2)");
  } else {
    Text_Speed = static_cast<int32_t>(stored->i);
  }
}

void LocalDataControl::SetTextSpeed(int _Value) {
  // Other values are ignored, because TextSpeedSeconds uses the speed as an array index without
  // checking it.
  if (_Value < 0 || _Value > 2) return;
  Text_Speed = _Value;
  Runtime::Current()->prefs().SetInt(kTextSpeedKey, _Value);
}

float LocalDataControl::TextSpeedSeconds() const { return kSecondsPerCharacter[Text_Speed]; }
