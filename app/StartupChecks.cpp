/*
 * Makes the data folder, takes its lock and opens the save in it, then picks the first scene from
 * the state the store came up in. OpenForPlay runs its steps in that order and stops at the first
 * failure, leaving the message in error. A damaged store passes through it and is dealt with later
 * by FirstScene.
 */
#include "app/StartupChecks.h"

#include <sys/stat.h>

#include <filesystem>

#include "core/SaveDamagedControl.h"
#include "platform/DataFolderLock.h"
#include "platform/Log.h"
#include "platform/sqlite/SqlitePrefStore.h"

namespace StartupChecks {

bool MakeDataFolder(const std::string& dataDir, std::string& error) {
  std::error_code ec;
  // Folders made here are the player's alone (0700); an existing folder keeps its mode.
  const mode_t old = umask(077);
  // Success is read from ec, because create_directories also returns false for a folder that
  // already exists. The umask belongs to the whole process, so it is put back straight after.
  std::filesystem::create_directories(dataDir, ec);
  umask(old);
  if (ec) error = "cannot create the data directory " + dataDir + ": " + ec.message();
  return !ec;
}

std::unique_ptr<SqlitePrefStore> OpenForPlay(const std::string& dataDir, DataFolderLock& lock, std::string& error,
                                             const std::string& commitReport) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Noted before anything is made, so the clean-up below removes only what this start added.
  const bool hadFolder = fs::exists(dataDir, ec);
  if (!MakeDataFolder(dataDir, error)) return nullptr;
  const std::string lockFile = dataDir + "/" + DataFolderLock::kFileName;
  const bool hadLock = fs::exists(fs::symlink_status(lockFile, ec));
  if (!lock.Acquire(dataDir, error)) return nullptr;
  SqlitePrefStore::Options options;
  options.commitReport = commitReport;
  auto store = std::make_unique<SqlitePrefStore>(dataDir + "/prefs.sqlite3", options);
  if (store->state() == SqlitePrefStore::State::Unusable) {
    error = store->error();
    // A start that fails leaves the folder as it found it (the store took away its own files).
    if (!hadLock) fs::remove(lockFile, ec);
    if (!hadFolder) fs::remove(dataDir, ec);  // only if empty
    return nullptr;
  }
  return store;
}

std::string FirstScene(IPrefStore& prefs) {
  auto* store = dynamic_cast<SqlitePrefStore*>(&prefs);
  if (!store || store->state() != SqlitePrefStore::State::Damaged) return "Logo";
  Log::Error("存檔已損壞：" + store->error());
  SaveDamagedControl::CopyPath() = store->SetAsideDamaged();
  if (!SaveDamagedControl::CopyPath().empty()) Log::Error("損壞的存檔已另存為 " + SaveDamagedControl::CopyPath());
  return "SaveDamaged";
}

}  // namespace StartupChecks
