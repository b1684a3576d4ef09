/*
 * Holds each backup's bytes under its name in one public map, which a test can also fill or
 * inspect directly.
 */
#pragma once
// A backup shelf kept in memory, for tests and the fuzz targets.
#include <map>

#include "platform/BackupShelf.h"

class MemoryBackupShelf : public IBackupShelf {
 public:
  // Names come in the map's sorted order, not the order written.
  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) names.push_back(name);
    return names;
  }
  std::optional<std::string> Read(const std::string& name) const override {
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  // An existing backup of that name is replaced.
  bool Write(const std::string& name, const std::string& bytes) override {
    files[name] = bytes;
    return true;
  }
  bool Remove(const std::string& name) override { return files.erase(name) > 0; }
  std::map<std::string, std::string> files;
};
