/*
 * Carries out the save commands on a data folder without starting the game. Export opens the store
 * read-only through ReadStore and takes no lock, and listing reads just the backups' shelf. Import
 * and restore first vet their argument, then hand a lambda to Changing, which holds the lock,
 * store and shelf around it. Results go to stdout and reasons to stderr.
 */
#include "app/SaveCommands.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/StartupChecks.h"
#include "core/SaveBackups.h"
#include "core/SaveTransfer.h"
#include "platform/DataFolderLock.h"
#include "platform/FolderShelf.h"
#include "platform/SystemClock.h"
#include "platform/sqlite/SqlitePrefStore.h"

namespace SaveCommands {
namespace {
// Returns the failure status, so a caller can print and leave in one statement.
int Fail(const std::string& why) {
  std::fprintf(stderr, "starshop: %s\n", why.c_str());
  return 1;
}

// The data folder's store, read-only, or nullptr with the reason printed.
std::unique_ptr<SqlitePrefStore> ReadStore(const std::string& dataDir) {
  SqlitePrefStore::Options options;
  options.readOnly = true;
  auto store = std::make_unique<SqlitePrefStore>(dataDir + "/prefs.sqlite3", options);
  if (store->ok()) return store;
  Fail("cannot read the save in " + dataDir + ": " + store->error());
  return nullptr;
}

// A change to the save: the folder's lock, the store open for writing and the backups' shelf; runs
// change and returns its status.
template <class Change>
int Changing(const std::string& dataDir, Change change) {
  // The folder must exist before its lock is taken, and the lock before the store is opened for
  // writing. Locals are destroyed in reverse order, so the store is gone before the lock is.
  std::string error;
  DataFolderLock lock;
  if (!StartupChecks::MakeDataFolder(dataDir, error) || !lock.Acquire(dataDir, error)) return Fail(error);
  SqlitePrefStore store(dataDir + "/prefs.sqlite3");
  if (!store.ok()) return Fail("cannot use the save in " + dataDir + ": " + store.error());
  FolderShelf shelf(BackupFolder(dataDir));
  SaveBackups::UseShelf(&shelf);
  SystemClock clock;
  const int status = change(store, clock);
  // SaveBackups was given a pointer to the local shelf, so it is detached before the shelf is
  // destroyed; the status is kept until then.
  SaveBackups::UseShelf(nullptr);
  return status;
}
}  // namespace

std::string BackupFolder(const std::string& dataDir) { return dataDir + "/backups"; }

int ExportSave(const std::string& dataDir, const std::string& file) {
  auto store = ReadStore(dataDir);
  if (!store) return 1;
  SystemClock clock;
  const SaveTransfer::Made made = SaveTransfer::Make(*store, clock);
  std::string error;
  if (!FolderShelf::WriteFile(file, made.text, error)) return Fail(error);
  // Keys left out are reported, but the export still counts as done and returns 0.
  for (const auto& key : made.leftOut) std::fprintf(stderr, "starshop: left out %s\n", key.c_str());
  std::printf("%s\n", file.c_str());
  return 0;
}

int ImportSave(const std::string& dataDir, const std::string& file) {
  std::string error;
  auto text = FolderShelf::ReadFile(file, TransferFile::kMaxTextBytes, error);
  if (!text) return Fail(error);
  // Checked before Changing, so a refused file neither creates the data folder nor takes its lock.
  const SaveTransfer::Verdict verdict = SaveTransfer::Check(*text);
  if (!verdict.ok()) return Fail("refused " + file + ": " + verdict.why);
  return Changing(dataDir, [&](SqlitePrefStore& store, SystemClock& clock) {
    std::string why;
    if (!SaveTransfer::Replace(store, clock, verdict.values, "import", why)) return Fail(why);
    std::printf("imported %s (%zu keys, written %s by %s)\n", file.c_str(), verdict.values.size(),
                verdict.header.time.c_str(), verdict.header.build.c_str());
    return 0;
  });
}

int ListBackups(const std::string& dataDir) {
  FolderShelf shelf(BackupFolder(dataDir));
  SaveBackups::UseShelf(&shelf);
  const auto list = SaveBackups::List();
  SaveBackups::UseShelf(nullptr);
  for (size_t n = 0; n < list.size(); ++n) {
    const auto& b = list[n];
    // Keeps the first 19 characters, date and time to the second, and turns the T between them
    // into a space. The word "unreadable" has 10 characters, so the size test keeps index 10 from
    // being read.
    std::string time = b.readable ? b.time.substr(0, 19) : "unreadable";
    if (time.size() > 10 && time[10] == 'T') time[10] = ' ';
    std::printf("%zu\t%s\t%lld\t%d\t%s\n", n, time.c_str(), static_cast<long long>(b.money), b.chapter,
                b.entry.reason.c_str());
  }
  return 0;
}

int RestoreBackup(const std::string& dataDir, const std::string& n) {
  size_t index = 0;
  // The whole text must be one unsigned number: "3x" stops before its end, "-1" does not parse,
  // and a value too large for size_t sets ec. Whether such a backup exists is left to Restore.
  auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), index);
  if (ec != std::errc() || end != n.data() + n.size() || n.empty()) return Fail("bad backup number: " + n);
  return Changing(dataDir, [&](SqlitePrefStore& store, SystemClock& clock) {
    std::string why;
    if (!SaveBackups::Restore(store, clock, index, why)) return Fail(why);
    std::printf("restored backup %zu\n", index);
    return 0;
  });
}

}  // namespace SaveCommands
