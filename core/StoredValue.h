#pragma once
// Reading and writing save values with the store's damage rules: text that does not decode is
// logged with its key, copied aside under key + ".corrupt.N" and then removed (read as missing), so
// the caller's rebuild never destroys the only copy and the next start does not copy it again.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Services.h"

namespace StoredValue {

// Copies the raw value, byte for byte, to "<key>.corrupt.N" with N one past the highest copy of
// that key; only the last five copies are kept. Returns the copy's key.
std::string CopyAside(IPrefStore& prefs, const std::string& key, const std::string& raw);

// Copies the raw value aside, returns the key to its default (removes it) and logs why it could not
// be read.
void SetAside(IPrefStore& prefs, const std::string& key, const std::string& raw, const std::string& why);

// The integer under key; a missing key reads as 0. A text where an integer belongs, or an integer
// beyond 32 bits, is set aside and reads as 0 too.
int32_t ReadInt(IPrefStore& prefs, const std::string& key);

// Decodes the JSON text under key into out. False when the text is empty or does not decode; out is
// left untouched then.
template <class T>
bool Read(IPrefStore& prefs, const std::string& key, T& out) {
  auto value = prefs.Get(key);
  if (!value) return false;
  if (value->isInt) {
    SetAside(prefs, key, std::to_string(value->i), "expected JSON text, found an integer");
    return false;
  }
  if (value->s.empty()) return false;
  T decoded{};
  std::string error;
  if (!JsonCodec::FromText(value->s, decoded, key, error)) {
    SetAside(prefs, key, value->s, error);
    return false;
  }
  out = std::move(decoded);
  return true;
}

// Encodes value and stores it under key. A failed write is logged by the store; play goes on.
template <class T>
bool Write(IPrefStore& prefs, const std::string& key, const T& value) {
  return prefs.SetString(key, JsonCodec::ToText(value));
}

}  // namespace StoredValue
