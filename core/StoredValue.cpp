#include "core/StoredValue.h"

#include <charconv>
#include <limits>

#include "platform/Log.h"

namespace StoredValue {
namespace {
constexpr int kCopiesKept = 5;

// The number N of a key "<key>.corrupt.N", or 0 when the key is not one of key's copies.
int CopyNumber(const std::string& copyKey, const std::string& prefix) {
  if (copyKey.size() <= prefix.size() || copyKey.compare(0, prefix.size(), prefix) != 0) return 0;
  int n = 0;
  const char* end = copyKey.data() + copyKey.size();
  auto [p, ec] = std::from_chars(copyKey.data() + prefix.size(), end, n);
  // The whole tail must be a positive number: "7" gives 7, while "7x" stops early and "0" is
  // refused, so both give 0.
  return ec == std::errc() && p == end && n > 0 ? n : 0;
}
}  // namespace

std::string CopyAside(IPrefStore& prefs, const std::string& key, const std::string& raw) {
  const std::string prefix = key + ".corrupt.";
  std::vector<int> numbers;
  for (const auto& [k, v] : prefs.All())
    if (int n = CopyNumber(k, prefix)) numbers.push_back(n);
  // With copies 3 to 7 held, next is 8 and the loop below deletes 3 (8 - 5), leaving 4 to 8.
  const int next = numbers.empty() ? 1 : *std::max_element(numbers.begin(), numbers.end()) + 1;
  std::string copyKey = prefix + std::to_string(next);
  if (!prefs.SetString(copyKey, raw)) return copyKey;
  // Only once the new copy stands are the oldest ones let go.
  for (int n : numbers)
    if (n <= next - kCopiesKept) prefs.DeleteKey(prefix + std::to_string(n));
  return copyKey;
}

void SetAside(IPrefStore& prefs, const std::string& key, const std::string& raw, const std::string& why) {
  const std::string copyKey = CopyAside(prefs, key, raw);
  // The key goes back to its default (a missing key reads as the default), so the same value is
  // not copied aside again on every start; the copy is written first, in call order.
  if (prefs.HasKey(copyKey)) prefs.DeleteKey(key);
  Log::Error("存檔內容無法讀取，已另存為 " + copyKey + " 並視為沒有資料：" + key + "（" + why + "）");
}

int32_t ReadInt(IPrefStore& prefs, const std::string& key) {
  auto value = prefs.Get(key);
  if (!value) return 0;
  if (!value->isInt) {
    SetAside(prefs, key, value->s, "expected an integer");
    return 0;
  }
  // The range is tested before the cast, which could not keep a wider number: 2147483648 is set
  // aside as text and reads as 0.
  if (value->i < std::numeric_limits<int32_t>::min() || value->i > std::numeric_limits<int32_t>::max()) {
    SetAside(prefs, key, std::to_string(value->i), "integer out of range");
    return 0;
  }
  return static_cast<int32_t>(value->i);
}

}  // namespace StoredValue
