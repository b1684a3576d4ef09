/*
 * Moves a whole save between the preference store and transfer text. Make filters the store
 * through SaveKeys and writes the text; Check parses such text and puts each value through the
 * same SaveKeys test. Import runs Check first and calls Replace only on a pass, so a refused file
 * never reaches the store. Replace takes a backup before it overwrites anything.
 */
#include "core/SaveTransfer.h"

#include <cstdio>

#include "core/PlayerData.h"
#include "core/SaveBackups.h"
#include "core/SaveKeys.h"
#include "platform/BuildSettings.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace SaveTransfer {

Made Make(const IPrefStore& prefs, const IClock& clock) {
  Made made;
  TransferFile::Values values;
  for (const auto& [key, value] : prefs.All()) {
    std::string why;
    if (SaveKeys::IsCopyAside(key) || !SaveKeys::Decodes(key, value, why)) {
      // The key is reported but the reason in why is dropped; one bad value does not stop the rest
      // from being written.
      made.leftOut.push_back(key);
      continue;
    }
    values[key] = value;
  }
  const TransferFile::Header header{TransferFile::kFormat, BuildSettings::kVersion,
                                    TransferFile::LocalTime(clock.UtcSeconds(), clock.UtcOffsetSeconds())};
  made.text = TransferFile::Write(values, header);
  return made;
}

Verdict Check(const std::string& text) {
  TransferFile::ReadResult read = TransferFile::Read(text);
  Verdict v;
  v.failed = read.failed;
  v.why = read.why;
  // A refused text returns with header and values still at their defaults.
  if (!read.ok()) return v;
  for (const auto& [key, value] : read.values) {
    std::string why;
    if (!SaveKeys::Decodes(key, value, why)) {
      v.failed = TransferFile::Check::Form;
      v.why = "存檔裡的 " + key + " 無法讀取（" + why + "）";
      return v;
    }
  }
  // Moved over only after the loop has passed each key, so a failed verdict never carries part of
  // a save.
  v.header = std::move(read.header);
  v.values = std::move(read.values);
  return v;
}

bool Replace(IPrefStore& prefs, const IClock& clock, const TransferFile::Values& values, const std::string& reason,
             std::string& why) {
  // The backup has to come before ReplaceAll, or it would hold the new values. A failed backup is
  // only logged and the replacement goes ahead.
  if (!SaveBackups::Make(prefs, clock, reason)) Log::Warning("換上另一份存檔前沒有留下備份");
  if (!prefs.ReplaceAll(values) || !prefs.Flush()) {
    why = "存檔無法寫入：" + prefs.SaveProblem();
    return false;
  }
  return true;
}

bool Holds(const IPrefStore& prefs, const TransferFile::Values& values) {
  const auto all = prefs.All();
  // With equal sizes, finding each key of values in the store also proves that the store has no
  // extra key.
  if (all.size() != values.size()) return false;
  for (const auto& [key, value] : values) {
    auto it = all.find(key);
    if (it == all.end() || it->second.isInt != value.isInt || it->second.i != value.i || it->second.s != value.s)
      return false;
  }
  return true;
}

bool Import(IPrefStore& prefs, const IClock& clock, const std::string& text, std::string& why) {
  const Verdict verdict = Check(text);
  if (!verdict.ok()) {
    why = verdict.why;
    Log::Warning("存檔沒有匯入：" + why);
    return false;
  }
  if (!Replace(prefs, clock, verdict.values, "import", why)) return false;
  Log::Info("已匯入存檔（" + std::to_string(verdict.values.size()) + " 個鍵，" + verdict.header.time + " 由 " +
            verdict.header.build + " 寫出）");
  return true;
}

std::string FileName(const IClock& clock) {
  const std::string t = TransferFile::LocalTime(clock.UtcSeconds(), clock.UtcOffsetSeconds());
  // 2027-01-02T20:30:00+08:00 -> 20270102-2030
  return "starshop-" + t.substr(0, 4) + t.substr(5, 2) + t.substr(8, 2) + "-" + t.substr(11, 2) + t.substr(14, 2) +
         ".save";
}

void Summary(const TransferFile::Values& values, int64_t& money, int32_t& chapter) {
  // Zeroed before the lookup, so a missing, non-text or undecodable player record leaves both
  // outputs at 0.
  money = 0;
  chapter = 0;
  auto it = values.find("PlayerData");
  PlayerData player;
  std::string error;
  if (it == values.end() || it->second.isInt || !JsonCodec::FromText(it->second.s, player, "PlayerData", error)) return;
  money = player.Money;
  chapter = player.Chapter;
}

}  // namespace SaveTransfer
