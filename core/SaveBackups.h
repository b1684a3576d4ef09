#pragma once
// Rolling backups of the whole save, each a transfer file on the host's shelf (backups/ of the data
// folder, or the browser database's second table), named "YYYYMMDD-HHMMSS-reason.save" in UTC.
// One is made before an import, a restore, a jump back in time, play again and a reset, after each
// ending, and every ten minutes of play; each new one thins the shelf (Thin).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/BackupShelf.h"
#include "platform/Services.h"

namespace SaveBackups {
// The shelf this run keeps its backups on (set once by the program's start; none: no backups, and
// a log line each time one is asked for).
void UseShelf(IBackupShelf* shelf);
IBackupShelf* Shelf();

struct Entry {
  std::string name;    // on the shelf
  int64_t utc = 0;     // when it was made
  std::string reason;  // import, restore, jump, replay, reset, ending, play
  size_t bytes = 0;
  int extra = 0;  // a second backup within the same second is named "...-reason-1.save"
};
struct Listed {
  Entry entry;
  std::string time;  // local time with zone, from the file's header
  int64_t money = 0;
  int32_t chapter = 0;
  bool readable = false;  // the file passes every check of an import
};

// Backs up the store now, then thins the shelf. False when there is no shelf or it refused.
bool Make(const IPrefStore& prefs, const IClock& clock, const std::string& reason);
// Newest first; 0 is the newest.
std::vector<Listed> List();
// Puts backup n (of List) in place of the store, the current save becoming a backup first.
bool Restore(IPrefStore& prefs, const IClock& clock, size_t n, std::string& why);

// The entries to remove so that the shelf keeps: backups made before an import, a restore, a jump
// or a reset for a week; of the others the newest in each quarter hour of the last hour, each six
// hours of the last day and each two days of the last week; never more than kMaxKept in all nor
// more than kMaxBytes (the oldest go first, ones of the others before the kept-a-week ones); the
// newest always stays.
constexpr size_t kMaxKept = 12;
constexpr size_t kMaxBytes = size_t{512} * 1024;
std::vector<std::string> Thin(std::vector<Entry> entries, int64_t now);

// The name's parts back; false for a name not made by Make.
bool ParseName(const std::string& name, Entry& out);
// The reason in the player's words.
std::string ReasonText(const std::string& reason);
}  // namespace SaveBackups
