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
  explicit FolderShelf(std::string folder) : folder_(std::move(folder)) {}
  const std::string& folder() const { return folder_; }

  std::vector<std::string> Names() const override;
  std::optional<std::string> Read(const std::string& name) const override;
  bool Write(const std::string& name, const std::string& bytes) override;
  bool Remove(const std::string& name) override;

  // One private file, written whole (see above); error says why not.
  static bool WriteFile(const std::string& path, const std::string& bytes, std::string& error);
  // At most limit + 1 bytes of a plain file (so a caller sees that it is larger than limit).
  static std::optional<std::string> ReadFile(const std::string& path, size_t limit, std::string& error);

 private:
  bool MakeFolder(std::string& error) const;
  std::string folder_;
};
