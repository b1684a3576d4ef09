#pragma once
// The browser's backups: rows of a second table (`backups`: name, text) in the page's save
// database (platform/web/page/store.js), beside the save and never among its keys. A row is
// written in one statement, so it is there whole or not at all.
#include "platform/BackupShelf.h"

class WebBackupShelf : public IBackupShelf {
 public:
  std::vector<std::string> Names() const override;
  std::optional<std::string> Read(const std::string& name) const override;
  bool Write(const std::string& name, const std::string& bytes) override;
  bool Remove(const std::string& name) override;
};
