#include "core/StoredValue.h"

#include "platform/Log.h"

namespace StoredValue {

void SetAside(IPrefStore& prefs, const std::string& key, const std::string& raw, const std::string& why) {
  Log::Error("存檔內容無法讀取，已另存為 " + key + ".corrupt 並視為沒有資料：" + key + "（" + why + "）");
  prefs.SetString(key + ".corrupt", raw);
}

int32_t ReadInt(IPrefStore& prefs, const std::string& key) {
  auto value = prefs.Get(key);
  if (!value) return 0;
  if (!value->isInt) {
    SetAside(prefs, key, value->s, "expected an integer");
    return 0;
  }
  return static_cast<int32_t>(value->i);
}

}  // namespace StoredValue
