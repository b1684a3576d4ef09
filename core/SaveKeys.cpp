/*
 * Decides whether one stored value would read back under its key, without keeping what it decodes.
 * Decodes picks the rule by key name and hands the value to Record for JSON text or to Integer for
 * numbers; a refusal comes back as false with the reason in why. No state is held between calls.
 */
#include "core/SaveKeys.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "core/LocalGameCharacherData.h"
#include "core/LocalIllustratedData.h"
#include "core/PaidStoryData.h"
#include "core/PlayerData.h"
#include "core/StoryReadLines.h"
#include "core/WorkGuestData.h"
#include "platform/Json.h"

namespace SaveKeys {
namespace {
// The integers start-up reads (sound switches, progress flags, the ad counter, the typing speed).
const char* const kIntKeys[] = {"BGM_Stuats",   "SE_Stuats", "IsEvent",   "OneStoryOver",
                                "AllStoryOver", "UseNum",    "TextSpeed", "ExportReminder"};

template <class T>
bool Record(const std::string& key, const PrefValue& value, std::string& why, size_t emptyBelow = 1) {
  // The comma expression fills why and then yields false, so each refusal carries its reason in
  // one statement.
  if (value.isInt) return why = key + " 應為文字，卻是整數", false;
  if (value.s.size() < emptyBelow) return true;  // read as missing: start-up builds a fresh one
  T out{};
  std::string error;
  if (!JsonCodec::FromText(value.s, out, key, error)) return why = error, false;
  // Read-line runs can be well-formed JSON and still be negative or add up past kMaxLines, so they
  // must also pass StoryReadLines::Decode.
  if constexpr (std::is_same_v<T, std::vector<ReadChapter>>) {
    StoryReadLines lines;
    if (!lines.Decode(out)) return why = key + " 的已讀行數超出範圍", false;
  }
  return true;
}

bool Integer(const std::string& key, const PrefValue& value, std::string& why) {
  if (!value.isInt) return why = key + " 應為整數", false;
  if (value.i < std::numeric_limits<int32_t>::min() || value.i > std::numeric_limits<int32_t>::max())
    return why = key + " 的數值超出範圍", false;
  if (key == "TextSpeed" && (value.i < 0 || value.i > 2)) return why = "TextSpeed 不是 0 到 2", false;
  return true;
}
}  // namespace

bool IsCopyAside(const std::string& key) { return key.find(".corrupt.") != std::string::npos; }

bool Decodes(const std::string& key, const PrefValue& value, std::string& why) {
  if (key == "PlayerData") return Record<PlayerData>(key, value, why, 2);  // shorter than 2: no player yet
  // The prefix is 23 characters, so key[23] is the single digit after it.
  // "LocalGameCharacterData_4" is decoded, while "LocalGameCharacterData_5" matches no rule and is
  // accepted unread by the last line.
  if (key.rfind("LocalGameCharacterData_", 0) == 0 && key.size() == 24 && key[23] >= '0' && key[23] <= '4')
    return Record<LocalGameCharacherData>(key, value, why);
  if (key == "Girl_Illustrated_Data" || key == "Guest_Illustrated_Data")
    return Record<std::vector<LocalIllustratedData>>(key, value, why);
  if (key == "TempGuestList") return Record<std::vector<WorkGuestData>>(key, value, why);
  if (key == "PaidStory") return Record<PaidStoryData>(key, value, why);
  if (key == "StoryReadLines") return Record<std::vector<ReadChapter>>(key, value, why);
  for (const char* k : kIntKeys)
    if (key == k) return Integer(key, value, why);
  return true;
}

}  // namespace SaveKeys
