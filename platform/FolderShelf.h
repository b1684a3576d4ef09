#pragma once
// A shelf of files in one folder of the data folder (backups/, exports/): the folder 0700, each
// file 0600, written to a temporary name and renamed into place; a link at a file's path or in the
// folder's place is refused, never followed.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/BackupShelf.h"

class FolderShelf : public IBackupShelf {
 public:
  // durable: each file is synced to the disk before it takes its name (a file the player asked
  // for); without it a write never waits on the disk, and a copy a crash cut short fails its
  // checksum when read (the backups, made during play).
  explicit FolderShelf(std::string folder, bool durable = false) : folder_(std::move(folder)), durable_(durable) {}
  const std::string& folder() const { return folder_; }

  std::vector<std::string> Names() const override;
  std::optional<std::string> Read(const std::string& name) const override;
  bool Write(const std::string& name, const std::string& bytes) override;
  bool Remove(const std::string& name) override;

  // One private file, written whole (see above); error says why not.
  static bool WriteFile(const std::string& path, const std::string& bytes, std::string& error, bool durable = true);
  // At most limit + 1 bytes of a plain file (so a caller sees that it is larger than limit).
  static std::optional<std::string> ReadFile(const std::string& path, size_t limit, std::string& error);

 private:
  bool MakeFolder(std::string& error) const;
  std::string folder_;
  bool durable_ = false;
};
