#pragma once
// Named copies kept beside the save (the rolling backups): files of a folder on the desktop, rows
// of a second table in the browser's database. Names are plain file names ("[0-9a-z-].save").
#include <optional>
#include <string>
#include <vector>

class IBackupShelf {
 public:
  virtual ~IBackupShelf() = default;
  virtual std::vector<std::string> Names() const = 0;  // in byte order
  virtual std::optional<std::string> Read(const std::string& name) const = 0;
  // Whole or not at all: a copy cut short by a crash is never found under its name.
  virtual bool Write(const std::string& name, const std::string& bytes) = 0;
  virtual bool Remove(const std::string& name) = 0;
};
