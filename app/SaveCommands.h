#pragma once
// The command line's save transfer: --export-save, --import-save, --list-backups and
// --restore-backup. Import and restore take the data folder's lock (refused while the game plays
// on it); export and list only read, as --dump-prefs does. Each returns the exit status: 0 done,
// 1 refused or failed, with the reason on stderr.
#include <string>

namespace SaveCommands {
int ExportSave(const std::string& dataDir, const std::string& file);
int ImportSave(const std::string& dataDir, const std::string& file);
int ListBackups(const std::string& dataDir);
int RestoreBackup(const std::string& dataDir, const std::string& n);
// The backups folder of a data folder.
std::string BackupFolder(const std::string& dataDir);
}  // namespace SaveCommands
