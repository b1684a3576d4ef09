/*
 * Keeps dated copies of the save on a shelf and puts them back on request. A backup's time, reason
 * and number live only in its file name, which NameFor writes and ParseName reads, so the two must
 * change together. Make writes the new copy first and then removes what Thin picks out; List and
 * Restore share one newest-first order.
 */
#include "core/SaveBackups.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <map>

#include "core/SaveTransfer.h"
#include "platform/Log.h"

namespace SaveBackups {
namespace {
// Not owned here. While it is null, Make returns false and List returns nothing.
IBackupShelf* g_shelf = nullptr;

constexpr int64_t kHour = 3600, kDay = 24 * kHour, kWeek = 7 * kDay;

// The keys become part of file names. ParseName rejects a reason that is not in this table, so
// dropping or renaming a key hides the backups already stored under it. A key must not contain a
// dash, because the reason is cut at the first one.
const std::map<std::string, std::string>& Reasons() {
  static const std::map<std::string, std::string> reasons = {
      {"import", "匯入前"}, {"restore", "還原前"}, {"jump", "回到過去前"}, {"replay", "重新遊玩前"},
      {"reset", "重設前"},  {"ending", "結局後"},  {"play", "遊玩中"}};
  return reasons;
}

// These reasons skip the one-per-slot thinning for a week, but can still go when the count or size
// limit is exceeded.
bool KeptAWeek(const std::string& reason) {
  return reason == "import" || reason == "restore" || reason == "jump" || reason == "reset";
}

std::string NameFor(int64_t utc, const std::string& reason, int extra) {
  const std::time_t t = static_cast<std::time_t>(utc);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d-%s", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec, reason.c_str());
  return std::string(buf) + (extra ? "-" + std::to_string(extra) : "") + ".save";
}

// A file whose name does not parse is skipped, so it is neither listed nor thinned away. Sizes are
// not filled in here; callers that need them read the files.
std::vector<Entry> Entries(const IBackupShelf& shelf) {
  std::vector<Entry> entries;
  for (const auto& name : shelf.Names()) {
    Entry e;
    if (ParseName(name, e)) entries.push_back(e);
  }
  return entries;
}

// Of two backups made in the same second, the one with the higher number is the later.
void NewestFirst(std::vector<Entry>& entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.utc != b.utc ? a.utc > b.utc : a.extra > b.extra; });
}
}  // namespace

void UseShelf(IBackupShelf* shelf) { g_shelf = shelf; }
IBackupShelf* Shelf() { return g_shelf; }

// Fills out piece by piece, so its contents count only when true is returned. The shortest name
// has 16 characters of time stamp and dashes, one of reason and 5 of extension, hence 22; that
// check also guards the fixed positions read after it.
bool ParseName(const std::string& name, Entry& out) {
  // YYYYMMDD-HHMMSS-reason[-N].save
  if (name.size() < 22 || name[8] != '-' || name[15] != '-' || name.compare(name.size() - 5, 5, ".save") != 0)
    return false;
  auto number = [&](size_t at, size_t len, int& v) {
    auto [end, ec] = std::from_chars(name.data() + at, name.data() + at + len, v);
    return ec == std::errc() && end == name.data() + at + len;
  };
  std::tm tm{};
  int year = 0, month = 0;
  if (!number(0, 4, year) || !number(4, 2, month) || !number(6, 2, tm.tm_mday) || !number(9, 2, tm.tm_hour) ||
      !number(11, 2, tm.tm_min) || !number(13, 2, tm.tm_sec))
    return false;
  // For a name ending in "-play-2.save" this leaves "play-2", giving the reason "play" and extra
  // 2.
  const std::string rest = name.substr(16, name.size() - 16 - 5);
  const size_t dash = rest.find('-');
  out.reason = rest.substr(0, dash);
  out.extra = 0;
  if (dash != std::string::npos) {
    const std::string n = rest.substr(dash + 1);
    auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), out.extra);
    if (ec != std::errc() || end != n.data() + n.size()) return false;
  }
  if (!Reasons().count(out.reason)) return false;
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  // Reads the fields as UTC, matching gmtime_r in NameFor, so the device's time zone does not
  // shift a backup's age.
  out.utc = timegm(&tm);
  out.name = name;
  return true;
}

std::string ReasonText(const std::string& reason) {
  auto it = Reasons().find(reason);
  return it == Reasons().end() ? reason : it->second;
}

// Only picks names; the caller does the removing. Each entry's bytes must be filled in beforehand
// or the size limit cannot work. kept points into entries, so that vector must not change after
// the sort.
std::vector<std::string> Thin(std::vector<Entry> entries, int64_t now) {
  NewestFirst(entries);
  std::vector<const Entry*> kept;
  std::vector<std::string> removed;
  std::map<std::pair<int, int64_t>, bool> slotTaken;  // (tier, slot): its newest is kept
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    // A backup dated after now, as when the clock was set back, counts as brand new.
    const int64_t age = std::max<int64_t>(0, now - e.utc);
    // The newest is kept whatever its age. Entries kept by this line do not take a slot, so an
    // ordinary backup close to them can stay too.
    bool keep = i == 0 || (KeptAWeek(e.reason) && age <= kWeek);
    if (!keep && age <= kWeek) {
      const int tier = age <= kHour ? 0 : age <= kDay ? 1 : 2;
      // Slots are a quarter of an hour wide in the last hour, six hours in the last day and two
      // days in the last week. They are fixed stretches of time: in the first tier, times 1000 and
      // 1700 both fall in slot 1 and only 1700 stays, while 1800 opens slot 2.
      const int64_t width = tier == 0 ? kHour / 4 : tier == 1 ? 6 * kHour : 2 * kDay;
      keep = !slotTaken[{tier, e.utc / width}];
      slotTaken[{tier, e.utc / width}] = true;
    }
    if (keep)
      kept.push_back(&e);
    else
      removed.push_back(e.name);
  }
  // Over the count or the size: the oldest of the others go first, then the oldest kept-a-week ones.
  auto total = [&] {
    size_t bytes = 0;
    for (const Entry* e : kept) bytes += e->bytes;
    return bytes;
  };
  for (bool protectedToo : {false, true}) {
    // Runs from the oldest down to index 1, so the newest survives even if it alone exceeds the
    // size limit. Erasing at i leaves the lower indexes still to be visited unchanged.
    for (size_t i = kept.size(); i-- > 1 && (kept.size() > kMaxKept || total() > kMaxBytes);) {
      if (!protectedToo && KeptAWeek(kept[i]->reason)) continue;
      removed.push_back(kept[i]->name);
      kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return removed;
}

// True also when the store is empty and nothing was written. A failed write returns before the
// thinning, so it costs no older backup.
bool Make(const IPrefStore& prefs, const IClock& clock, const std::string& reason) {
  if (!g_shelf) {
    Log::Warning("沒有存放備份的地方，未留備份（" + reason + "）");
    return false;
  }
  if (prefs.All().empty()) return true;  // nothing to keep yet
  const int64_t now = clock.UtcSeconds();
  const auto names = g_shelf->Names();
  std::string name;
  // Tries the plain name, then "-1", "-2" and so on until one is free. The binary search needs
  // Names() in ascending order.
  for (int extra = 0; name.empty() || std::binary_search(names.begin(), names.end(), name); ++extra)
    name = NameFor(now, reason, extra);
  const SaveTransfer::Made made = SaveTransfer::Make(prefs, clock);
  if (!g_shelf->Write(name, made.text)) return false;
  std::vector<Entry> entries = Entries(*g_shelf);
  for (Entry& e : entries) {
    // The new copy's size comes from memory; a backup that cannot be read counts as 0 bytes.
    auto bytes = e.name == name ? std::optional<std::string>(made.text) : g_shelf->Read(e.name);
    e.bytes = bytes ? bytes->size() : 0;
  }
  for (const auto& gone : Thin(entries, now)) g_shelf->Remove(gone);
  Log::Info("已備份存檔：" + name);
  return true;
}

std::vector<Listed> List() {
  std::vector<Listed> list;
  if (!g_shelf) return list;
  std::vector<Entry> entries = Entries(*g_shelf);
  NewestFirst(entries);
  for (const Entry& e : entries) {
    Listed l;
    l.entry = e;
    if (auto bytes = g_shelf->Read(e.name)) {
      l.entry.bytes = bytes->size();
      const SaveTransfer::Verdict v = SaveTransfer::Check(*bytes);
      l.readable = v.ok();
      l.time = v.header.time;
      SaveTransfer::Summary(v.values, l.money, l.chapter);
    }
    list.push_back(l);
  }
  return list;
}

// n counts from 0 in List's order, and the list is made afresh, so a backup added since the
// caller's own List shifts the numbers. The copy is checked before the store is touched. Without a
// shelf the list is empty, so the range test returns before g_shelf is used.
bool Restore(IPrefStore& prefs, const IClock& clock, size_t n, std::string& why) {
  const auto list = List();
  if (n >= list.size()) {
    why = "沒有第 " + std::to_string(n) + " 份備份（共 " + std::to_string(list.size()) + " 份）";
    return false;
  }
  auto bytes = g_shelf->Read(list[n].entry.name);
  const SaveTransfer::Verdict v = SaveTransfer::Check(bytes ? *bytes : "");
  if (!v.ok()) {
    why = "備份 " + list[n].entry.name + " 無法使用：" + v.why;
    return false;
  }
  return SaveTransfer::Replace(prefs, clock, v.values, "restore", why);
}

}  // namespace SaveBackups
