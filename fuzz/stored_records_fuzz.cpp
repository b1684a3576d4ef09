// Stored values as a damaged or edited save may hold them. The game starts on them, plays the home
// page and the shop, quits and starts again. Nothing may crash; a value the game could not read is
// never lost (it stays, or a ".corrupt.N" copy holds it byte for byte; an empty text holds nothing
// and reads as missing, so a fresh record may take its place); what the game wrote itself
// reads back on the next start without being set aside; the store always dumps as JSON.
//
// Input: entries "@KEY" on a line of their own, then the value up to the next such line; "@#KEY"
// stores the value as an integer. Without a leading '@' the whole input is the player record.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/StateDump.h"
#include "core/LocalGameCharacherData.h"
#include "core/LocalIllustratedData.h"
#include "core/PlayerData.h"
#include "core/WorkGuestData.h"
#include "fuzz/FuzzWorld.h"
#include "platform/Json.h"

namespace {
struct Entry {
  bool isInt = false;
  std::string text;
};

std::map<std::string, Entry> ReadEntries(const std::string& input) {
  std::map<std::string, Entry> entries;
  if (input.empty() || input[0] != '@') {
    entries["PlayerData"] = {false, input};
    return entries;
  }
  size_t at = 0;
  while (at < input.size()) {
    size_t eol = input.find('\n', at);
    if (eol == std::string::npos) eol = input.size();
    std::string key = input.substr(at + 1, eol - at - 1);
    size_t next = input.find("\n@", eol);
    if (next == std::string::npos) next = input.size();
    std::string value = eol < input.size() ? input.substr(eol + 1, next - eol - 1) : "";
    const bool isInt = !key.empty() && key[0] == '#';
    if (isInt) key.erase(0, 1);
    entries[key] = {isInt, value};
    at = next + 1;
  }
  return entries;
}

template <class T>
bool DecodesAs(const std::string& text) {
  T out{};
  std::string error;
  return JsonCodec::FromText(text, out, "fuzz", error);
}

// Whether the game itself can read text as the record under key (keys of no record: yes).
bool Decodes(const std::string& key, const std::string& text) {
  if (key == "PlayerData") return DecodesAs<PlayerData>(text);
  if (key.rfind("LocalGameCharacterData_", 0) == 0) return DecodesAs<LocalGameCharacherData>(text);
  if (key == "Girl_Illustrated_Data" || key == "Guest_Illustrated_Data")
    return DecodesAs<std::vector<LocalIllustratedData>>(text);
  if (key == "TempGuestList") return DecodesAs<std::vector<WorkGuestData>>(text);
  return true;
}

bool CopiedAside(const IPrefStore& prefs, const std::string& key, const std::string& raw) {
  const std::string prefix = key + ".corrupt.";
  for (const auto& [k, v] : prefs.All())
    if (k.rfind(prefix, 0) == 0 && !v.isInt && v.s == raw) return true;
  return false;
}

// The keys that have at least one ".corrupt.N" copy, with how many.
std::map<std::string, int> CopiesByKey(const IPrefStore& prefs) {
  std::map<std::string, int> copies;
  for (const auto& [k, v] : prefs.All())
    if (size_t at = k.rfind(".corrupt."); at != std::string::npos) ++copies[k.substr(0, at)];
  return copies;
}

void RequireDumps(const IPrefStore& prefs) {
  const std::string text = JsonCodec::Dump(StateDump::Prefs(prefs), 2);
  Json back;
  std::string error;
  Require(JsonCodec::Parse(text, back, "dump", error), "the store's dump does not read back: " + error);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto entries = ReadEntries(std::string(reinterpret_cast<const char*>(data), size));
  FuzzWorld first;
  for (const auto& [key, e] : entries) {
    if (e.isInt)
      first.prefs.values[key] = {true, std::strtoll(e.text.c_str(), nullptr, 10), ""};
    else
      first.prefs.values[key] = {false, 0, e.text};
  }
  Require(first.Start(), "start-up never left the logo");
  for (const auto& [key, e] : entries) {
    if (e.isInt) continue;
    const std::string now = first.prefs.GetString(key);
    Require(now == e.text || e.text.empty() || Decodes(key, e.text) || CopiedAside(first.prefs, key, e.text),
            "the unreadable value of " + key + " is gone without a copy");
  }
  if (first.rt->sceneName() == "Main") {
    first.Go("Work", 3);
    first.Go("Main", 1);
  }
  first.rt->Quit();
  first.Frame();
  RequireDumps(first.prefs);

  // The next start reads what the game wrote without setting any of it aside.
  FuzzWorld second;
  second.prefs.values = first.prefs.values;
  const auto before = CopiesByKey(second.prefs);
  Require(second.Start(), "the second start never left the logo");
  for (const auto& [key, count] : CopiesByKey(second.prefs)) {
    if (before.count(key) && before.at(key) >= count) continue;
    auto given = entries.find(key);
    const bool untouched = given != entries.end() && !given->second.isInt && first.prefs.HasKey(key) &&
                           first.prefs.GetString(key) == given->second.text;
    Require(untouched, "the game wrote " + key + " in a form it cannot read back");
  }
  RequireDumps(second.prefs);
  return 0;
}
