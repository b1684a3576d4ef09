#include "platform/web/WebPrefStore.h"

#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/Log.h"

// The page's side (platform/web/page/store.js) speaks in one byte format both ways, so keys and
// texts cross as bytes and come back exactly, valid UTF-8 or not. A record: op (u8: 0 integer,
// 1 text, 2 delete, 3 delete all), key length (u32) and key, then an integer as f64 or a text as
// length (u32) and bytes. Little-endian, as WebAssembly is.
namespace {
enum Op : uint8_t { kInt = 0, kText = 1, kDelete = 2, kClear = 3 };

void PutU32(std::string& out, uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); }

void PutRecord(std::string& out, Op op, const std::string& key, const PrefValue* value) {
  out.push_back(static_cast<char>(op));
  PutU32(out, static_cast<uint32_t>(key.size()));
  out += key;
  if (op == kInt) {
    double d = static_cast<double>(value->i);
    out.append(reinterpret_cast<const char*>(&d), 8);
  } else if (op == kText) {
    PutU32(out, static_cast<uint32_t>(value->s.size()));
    out += value->s;
  }
}

// Reads rows written by the page; false at the first record that does not fit in the buffer.
bool ReadRows(const char* p, size_t n, std::map<std::string, PrefValue>& out) {
  size_t at = 0;
  auto take = [&](void* dst, size_t len) {
    if (n - at < len) return false;
    std::memcpy(dst, p + at, len);
    at += len;
    return true;
  };
  auto takeString = [&](std::string& s) {
    uint32_t len = 0;
    if (!take(&len, 4) || n - at < len) return false;
    s.assign(p + at, len);
    at += len;
    return true;
  };
  while (at < n) {
    uint8_t op = 0;
    std::string key;
    PrefValue v;
    if (!take(&op, 1) || !takeString(key)) return false;
    if (op == kInt) {
      double d = 0;
      if (!take(&d, 8)) return false;
      // The page writes whole numbers; a damaged row is held to int64's range (NaN reads as 0).
      v.isInt = true;
      v.i = d >= 9.2e18 ? INT64_MAX : d <= -9.2e18 ? INT64_MIN : !std::isnan(d) ? static_cast<int64_t>(d) : 0;
    } else if (op != kText || !takeString(v.s)) {
      return false;
    }
    out[key] = std::move(v);
  }
  return true;
}

// Strings and buffers handed back are in the game's heap; the caller frees them.
EM_JS(int, web_store_open, (), { return Module.starshopStore.open(); });
EM_JS(char*, web_store_error, (), { return webHeapString(Module.starshopStore.lastError); });
EM_JS(char*, web_store_rows, (int* length), {
  const rows = Module.starshopStore.rows();
  if (!rows) return 0;
  HEAP32[length >> 2] = rows.length;
  return webHeapBytes(rows);
});
EM_JS(int, web_store_write, (const char* records, int length),
      { return Module.starshopStore.write(HEAPU8.slice(records, records + length)); });
EM_JS(char*, web_store_set_aside, (), { return webHeapString(Module.starshopStore.setAside()); });
EM_JS(int, web_store_start_over, (), { return Module.starshopStore.startOver(); });
EM_JS(int, web_store_vanished, (), { return Module.starshopStore.vanished() ? 1 : 0; });

std::string TakeString(char* s) {
  std::string out = s ? s : "";
  std::free(s);
  return out;
}
}  // namespace

WebPrefStore::WebPrefStore() {
  const int opened = web_store_open();
  if (opened != 0) {
    state_ = opened == 1 ? State::Damaged : State::Unusable;
    error_ = TakeString(web_store_error());
    return;
  }
  int length = 0;
  char* rows = web_store_rows(&length);
  const bool read = rows && ReadRows(rows, static_cast<size_t>(length), values_);
  std::free(rows);
  if (!read) {
    values_.clear();
    state_ = State::Damaged;
    error_ = rows ? "the stored rows do not read back" : TakeString(web_store_error());
    return;
  }
  state_ = State::Ok;
}

std::string WebPrefStore::SetAsideDamaged() const { return TakeString(web_store_set_aside()); }

std::optional<PrefValue> WebPrefStore::Get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool WebPrefStore::WriteBatch(const Writes& writes) {
  Owed owed;
  for (const auto& [key, value] : writes) {
    values_[key] = value;
    owed.keys[key] = value;
  }
  return Write(std::move(owed));
}

bool WebPrefStore::DeleteKey(const std::string& key) {
  values_.erase(key);
  Owed owed;
  owed.keys[key] = std::nullopt;
  return Write(std::move(owed));
}

bool WebPrefStore::DeleteAll() {
  values_.clear();
  Owed owed;
  owed.clearAll = true;
  return Write(std::move(owed));
}

bool WebPrefStore::Write(Owed&& owed) {
  owed_.Then(std::move(owed));
  return Commit();
}

bool WebPrefStore::Flush() { return owed_.empty() || Commit(); }

// Everything owed in one transaction: on failure the database keeps its earlier state and the
// whole debt stays for the next try.
bool WebPrefStore::Commit() {
  if (state_ != State::Ok) {
    problem_ = "瀏覽器沒有提供存檔空間";
    return false;
  }
  std::string records;
  if (owed_.clearAll) PutRecord(records, kClear, "", nullptr);
  for (const auto& [key, value] : owed_.keys) {
    if (!value)
      PutRecord(records, kDelete, key, nullptr);
    else
      PutRecord(records, value->isInt ? kInt : kText, key, &*value);
  }
  const int rc = web_store_write(records.data(), static_cast<int>(records.size()));
  if (rc == 3 && !writingBack_) return WriteBack();
  if (rc == 0) {
    if (!problem_.empty()) Log::Info("存檔恢復正常，先前未儲存的進度已寫入");
    problem_.clear();
    owed_ = Owed{};
    return true;
  }
  const std::string why = rc == 2 ? "瀏覽器的存檔空間已滿" : "瀏覽器無法寫入存檔";
  if (problem_ != why) Log::Error("進度無法儲存：" + why + "（" + TakeString(web_store_error()) + "）");
  problem_ = why;
  return false;
}

void WebPrefStore::Retry() {
  if (state_ != State::Ok) return;
  if (web_store_vanished()) {
    WriteBack();
    return;
  }
  if (!owed_.empty()) Commit();
}

// A new database in place of the vanished one, holding everything this store holds: its values
// are the game's whole state, read at start and kept with every write since.
bool WebPrefStore::WriteBack() {
  Log::Error("瀏覽器裡的存檔不見了（" + TakeString(web_store_error()) + "），把遊戲中的全部進度重新寫回");
  if (web_store_start_over() != 0) {
    problem_ = "瀏覽器無法寫入存檔";
    Log::Error("進度無法儲存：" + problem_ + "（" + TakeString(web_store_error()) + "）");
    return false;
  }
  owed_ = Owed{};
  owed_.clearAll = true;
  for (const auto& [key, value] : values_) owed_.keys[key] = value;
  // On failure it stays owed whole, for the next retry.
  writingBack_ = true;
  const bool done = Commit();
  writingBack_ = false;
  return done;
}

bool WebPrefStore::StartOver() {
  if (web_store_start_over() != 0) {
    problem_ = "瀏覽器無法寫入存檔";
    error_ = TakeString(web_store_error());
    Log::Error("無法建立新的存檔：" + error_);
    return false;
  }
  state_ = State::Ok;
  error_.clear();
  values_.clear();
  owed_ = Owed{};
  problem_.clear();
  return true;
}

bool WebPrefStore::ReplaceAll(const std::map<std::string, PrefValue>& values) {
  Owed owed;
  owed.clearAll = true;  // the page writes a delete-all and the rows in one transaction
  for (const auto& [key, value] : values) owed.keys[key] = value;
  values_ = values;
  return Write(std::move(owed));
}
