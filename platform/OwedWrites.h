#pragma once
// What a preference store still owes its database: a delete-all first, then each key's last value
// (nullopt: delete). A later debt folds in, so a key written twice before a commit is written once.
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/Services.h"

struct OwedWrites {
  bool clearAll = false;
  std::map<std::string, std::optional<PrefValue>> keys;
  bool empty() const { return !clearAll && keys.empty(); }
  // A later delete-all makes everything owed before it moot.
  void Then(OwedWrites&& later) {
    if (later.clearAll) {
      *this = std::move(later);
      return;
    }
    for (auto& [key, value] : later.keys) keys[key] = std::move(value);
  }
};
