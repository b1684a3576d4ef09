#include "platform/headless/MemoryPrefStore.h"

#include "platform/Log.h"

std::optional<PrefValue> MemoryPrefStore::Get(const std::string& key) const {
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

bool MemoryPrefStore::SetString(const std::string& key, const std::string& value) {
  if (failWrites) {
    Log::Error("無法寫入存檔：" + key);
    return false;
  }
  ++writes;
  values[key] = PrefValue{false, 0, value};
  return true;
}

bool MemoryPrefStore::SetInt(const std::string& key, int32_t value) {
  if (failWrites) {
    Log::Error("無法寫入存檔：" + key);
    return false;
  }
  ++writes;
  values[key] = PrefValue{true, value, ""};
  return true;
}

bool MemoryPrefStore::WriteBatch(const Writes& batch) {
  if (failWrites) {
    Log::Error("無法寫入存檔：" + std::to_string(batch.size()) + " keys");
    return false;
  }
  ++writes;
  for (const auto& [key, value] : batch) values[key] = value;
  return true;
}

bool MemoryPrefStore::DeleteKey(const std::string& key) {
  values.erase(key);
  return true;
}

bool MemoryPrefStore::DeleteAll() {
  values.clear();
  return true;
}
