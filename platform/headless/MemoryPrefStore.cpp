/*
 * Keeps preferences in a map; WriteBatch and ReplaceAll ask Refused first, so a refused write
 * changes neither the values nor the write count.
 */
#include "platform/headless/MemoryPrefStore.h"

#include "platform/Log.h"

std::optional<PrefValue> MemoryPrefStore::Get(const std::string& key) const {
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

// True means the caller must stop; otherwise the problem left by an earlier failure is cleared.
bool MemoryPrefStore::Refused(const std::string& what) {
  if (!failWrites) {
    problem.clear();
    return false;
  }
  Log::Error("無法寫入存檔：" + what);
  problem = "磁碟空間已滿";
  return true;
}

// Keys outside the batch keep their values; a repeated key ends with its last one.
bool MemoryPrefStore::WriteBatch(const Writes& batch) {
  if (Refused(batch.size() == 1 ? batch[0].first : std::to_string(batch.size()) + " keys")) return false;
  ++writes;
  for (const auto& [key, value] : batch) values[key] = value;
  return true;
}

// True even when the key was absent.
bool MemoryPrefStore::DeleteKey(const std::string& key) {
  values.erase(key);
  return true;
}

bool MemoryPrefStore::DeleteAll() {
  values.clear();
  return true;
}

// Unlike WriteBatch, drops keys the replacement lacks.
bool MemoryPrefStore::ReplaceAll(const std::map<std::string, PrefValue>& replacement) {
  if (Refused(std::to_string(replacement.size()) + " keys")) return false;
  ++writes;
  values = replacement;
  return true;
}
