#pragma once
// What must hold before the game may play on a data folder: the folder exists, no other copy of
// the game holds it, and the save opens. A damaged save is copied aside and the player asked what
// to do, instead of being greeted as a new player.
#include <memory>
#include <string>

class DataFolderLock;
class IPrefStore;
class SqlitePrefStore;

namespace StartupChecks {
// Creates dataDir if it is missing, the player's alone (0700); false and a message when it cannot.
bool MakeDataFolder(const std::string& dataDir, std::string& error);
// The store of dataDir with the folder's lock taken; nullptr and a message for the player when the
// game must not start. A damaged store is returned (its state says so).
// commitReport: see SqlitePrefStore::Options.
std::unique_ptr<SqlitePrefStore> OpenForPlay(const std::string& dataDir, DataFolderLock& lock, std::string& error,
                                             const std::string& commitReport = "");
// The scene to start with: "Logo", or the damaged-save scene once the damaged file is copied aside.
std::string FirstScene(IPrefStore& store);
}  // namespace StartupChecks
