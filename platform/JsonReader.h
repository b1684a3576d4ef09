#pragma once
// Reads JSON text straight into records, with no tree in between: the story's chapters are most
// of the start-up's reading, and building the library's tree only to copy it out again was more
// than half the parse. It reads the plain case only: text that is well formed with every value of
// its field's type. Anything else (a syntax fault, a wrong type, a number beyond its field, a key
// given twice, nesting past the limit) stops it, and the caller reads the text again through the
// tree, which names the fault as it always has: the messages stay the codec's own.
#include <bitset>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/JsonFwd.h"

namespace JsonCodec {

template <class T>
bool FromJson(const Json& j, T& out, std::string& error);

class Reader {
 public:
  explicit Reader(std::string_view text) : s_(text) {}

  // The whole text as one value of T followed only by white space.
  template <class T>
  bool ReadDocument(T& out) {
    return Value(out) && (Space(), at_ == s_.size());
  }

 private:
  std::string_view s_;
  size_t at_ = 0;
  int depth_ = 0;

  void Space() {
    while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\n' || s_[at_] == '\r' || s_[at_] == '\t')) ++at_;
  }
  bool Take(char c) {
    Space();
    if (at_ < s_.size() && s_[at_] == c) return ++at_, true;
    return false;
  }
  bool Peek(char c) {
    Space();
    return at_ < s_.size() && s_[at_] == c;
  }

  bool String(std::string& out);
  bool Integer(int64_t& out);
  bool Unsigned(uint64_t& out);
  bool Number(double& out);
  bool Literal(std::string_view word);
  // Any well-formed value, read and dropped (unknown keys); its extent for the tree fallback.
  bool Skip();
  bool Deeper() { return ++depth_ <= 256; }

  template <class T>
  bool Value(T& out);

  template <class T>
  bool Array(std::vector<T>& out) {
    if (!Take('[') || !Deeper()) return false;
    out.clear();
    if (!Take(']')) {
      do {
        if (!Value(out.emplace_back())) return false;
      } while (Take(','));
      if (!Take(']')) return false;
    }
    --depth_;
    return true;
  }

  template <class T>
  bool Object(T& out);

  template <class T>
  bool NonRecord(T& out);
};

template <class T>
concept ReaderRecord = requires(T t) {
  t.Fields([](const char*, auto&) {});
};

template <class T>
bool Reader::Object(T& out) {
  if (!Take('{') || !Deeper()) return false;
  std::bitset<64> seen;
  int next = 0;  // files list their keys in the record's order: try the field after the last one first
  std::string key;
  if (!Take('}')) {
    do {
      Space();
      if (!String(key) || !Take(':')) return false;
      int found = -1;
      for (int pass = 0; pass < 2 && found < 0; ++pass) {
        int i = 0;
        out.Fields([&](const char* name, auto&) {
          if (found < 0 && (pass == 1 || i == next) && key == name) found = i;
          ++i;
        });
      }
      if (found < 0) {
        if (!Skip()) return false;
        continue;
      }
      if (found >= 64 || seen[static_cast<size_t>(found)]) return false;  // a key twice: the tree keeps the last
      seen[static_cast<size_t>(found)] = true;
      if (Peek('n')) {  // null keeps the field's default, as the tree's reading does
        if (!Literal("null")) return false;
        continue;
      }
      bool ok = true;
      int i = 0;
      out.Fields([&](const char*, auto& field) {
        if (i++ == found) ok = Value(field);
      });
      if (!ok) return false;
      next = found + 1;
    } while (Take(','));
    if (!Take('}')) return false;
  }
  --depth_;
  return true;
}

template <class T>
bool Reader::Value(T& out) {
  Space();
  if constexpr (ReaderRecord<T>) {
    return Object(out);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (Peek('t')) return Literal("true") && (out = true, true);
    return Literal("false") && (out = false, true);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    int64_t v = 0;
    if (!Integer(v) || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
    out = static_cast<T>(v);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    uint64_t v = 0;
    if (!Unsigned(v) || v > std::numeric_limits<T>::max()) return false;
    out = static_cast<T>(v);
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    double d = 0;
    if (!Number(d) || std::abs(d) > static_cast<double>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(d);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return String(out);
  } else if constexpr (requires {
                         out.emplace_back();
                         out.clear();
                       }) {
    return Array(out);
  } else {
    return NonRecord(out);
  }
}

// Any other type (maps and the like): its value's text through the tree.
bool ParseSlice(std::string_view text, Json& out);

template <class T>
bool Reader::NonRecord(T& out) {
  Space();
  const size_t from = at_;
  if (!Skip()) return false;
  Json j;
  std::string error;
  try {
    return ParseSlice(s_.substr(from, at_ - from), j) && FromJson(j, out, error);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace JsonCodec
