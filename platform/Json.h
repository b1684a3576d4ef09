#pragma once
// The JSON codec. A record declares its fields once, in order, with FIELDS(...) (platform/Fields.h);
// the codec maps it to a JSON object with those keys in that order. Unknown keys are ignored and
// missing keys keep the field's default. A decode error names the source, the key and the position.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Fields.h"
#include "platform/JsonFwd.h"
#include "platform/JsonReader.h"

namespace JsonCodec {

template <class T>
concept Record = requires(T t) {
  t.Fields([](const char*, auto&) {});
};

template <class T>
Json ToJson(const T& value);

template <class T>
Json ToJson(const std::vector<T>& list) {
  Json a = Json::array();
  for (const auto& v : list) a.push_back(ToJson(v));
  return a;
}

template <class T>
Json ToJson(const T& value) {
  if constexpr (Record<T>) {
    Json o = Json::object();
    value.Fields([&](const char* key, const auto& field) { o[key] = ToJson(field); });
    return o;
  } else {
    return Json(value);
  }
}

// Decodes j into out. On a type mismatch returns false and sets error to "key: what" (the
// innermost key path); fields decoded before the error keep their new values.
template <class T>
bool FromJson(const Json& j, T& out, std::string& error);

template <class T>
bool FromJson(const Json& j, std::vector<T>& out, std::string& error) {
  if (!j.is_array()) {
    error = "expected an array";
    return false;
  }
  out.clear();
  for (size_t i = 0; i < j.size(); ++i) {
    T item{};
    if (!FromJson(j[i], item, error)) {
      error = "[" + std::to_string(i) + "]" + (error.empty() || error[0] == '[' ? "" : ".") + error;
      return false;
    }
    out.push_back(std::move(item));
  }
  return true;
}

template <class T>
bool FromJson(const Json& j, T& out, std::string& error) {
  // Each instantiation keeps one branch of this chain and leaves the others empty, which the clone
  // check (on instantiations) takes for repeated branches.
  // NOLINTBEGIN(bugprone-branch-clone)
  if constexpr (Record<T>) {
    if (!j.is_object()) {
      error = "expected an object";
      return false;
    }
    bool ok = true;
    out.Fields([&](const char* key, auto& field) {
      if (!ok) return;
      auto it = j.find(key);
      if (it == j.end() || it->is_null()) return;  // missing keeps the default
      std::string inner;
      if (!FromJson(*it, field, inner)) {
        error = std::string(key) + (inner.empty() ? "" : (inner[0] == '[' ? "" : ": ") + inner);
        ok = false;
      }
    });
    return ok;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return error = "expected true or false", false;
    out = j.get<bool>();
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    if (!j.is_number_integer()) return error = "expected an integer", false;
    // Out of the field's range is an error, never a silent wrap into some other value.
    using L = std::numeric_limits<T>;
    const bool fits = j.is_number_unsigned() ? std::cmp_less_equal(j.get<uint64_t>(), L::max())
                                             : std::cmp_greater_equal(j.get<int64_t>(), L::min()) &&
                                                   std::cmp_less_equal(j.get<int64_t>(), L::max());
    if (!fits) return error = "integer out of range", false;
    out = j.get<T>();
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return error = "expected a number", false;
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::abs(d) > static_cast<double>(std::numeric_limits<T>::max()))
      return error = "number out of range", false;
    out = static_cast<T>(d);
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return error = "expected a string", false;
    out = j.get<std::string>();
    return true;
  } else {
    out = j.get<T>();
    return true;
  }
  // NOLINTEND(bugprone-branch-clone)
}

// Text forms. Decoding reports "<source>: <position or key>: <what>" through error.
// Text that is not valid UTF-8 (it can only come from a damaged save) is written with U+FFFD in
// place of the broken bytes rather than throwing in the middle of a save.
std::string Dump(const Json& j, int indent = -1);

// The compact text of a value written straight into out, without the tree ToJson builds: a save is
// encoded on the frame's thread, and the tree's allocations were most of its cost. The same bytes
// as Dump(ToJson(value)); false when a text is not valid UTF-8, which only the library's path
// writes the way it always has (U+FFFD in place of the broken bytes).
bool AppendText(std::string& out, std::string_view text);
void AppendInteger(std::string& out, long long value);
void AppendInteger(std::string& out, unsigned long long value);

template <class T>
bool Append(std::string& out, const T& value);

template <class T>
bool Append(std::string& out, const std::vector<T>& list) {
  bool ok = true;
  out += '[';
  for (size_t i = 0; i < list.size() && ok; ++i) {
    if (i) out += ',';
    ok = Append(out, list[i]);
  }
  out += ']';
  return ok;
}

template <class T>
bool Append(std::string& out, const T& value) {
  // As above: each instantiation keeps one branch of this chain and leaves the others empty.
  // NOLINTBEGIN(bugprone-branch-clone)
  if constexpr (Record<T>) {
    bool ok = true, first = true;
    out += '{';
    value.Fields([&](const char* key, const auto& field) {
      if (!first) out += ',';
      first = false;
      ok = ok && AppendText(out, key);
      out += ':';
      ok = ok && Append(out, field);
    });
    out += '}';
    return ok;
  } else if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
    return true;
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    AppendInteger(out, static_cast<long long>(value));
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    AppendInteger(out, static_cast<unsigned long long>(value));
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return AppendText(out, value);
  } else {
    out += Dump(ToJson(value));  // numbers with a fraction and the rest: the library's own form
    return true;
  }
  // NOLINTEND(bugprone-branch-clone)
}

template <class T>
std::string ToText(const T& value) {
  std::string out;
  out.reserve(256);
  if (Append(out, value)) return out;
  return Dump(ToJson(value));
}

// Deeper nesting than any of our files has is refused before it can exhaust the stack of the
// recursive walks (decoding, dumping) that follow a parse.
inline constexpr int kMaxDepth = 256;

// Every failure of the JSON library (syntax, numbers out of range such as 1e400, nesting) is
// caught here and reported as "<source>: <where>: <what>".
bool Parse(const std::string& text, Json& out, const std::string& source, std::string& error);

template <class T>
bool FromText(const std::string& text, T& out, const std::string& source, std::string& error) {
  // Straight into the records first; text it does not take is read through the tree, whose
  // reading names the fault as it always has (and takes the rare forms left to it, such as a
  // byte-order mark).
  {
    T fresh = out;
    if (Reader(text).ReadDocument(fresh)) {
      out = std::move(fresh);
      return true;
    }
  }
  Json j;
  if (!Parse(text, j, source, error)) return false;
  std::string inner;
  bool ok = false;
  try {
    ok = FromJson(j, out, inner);
  } catch (const Json::exception& e) {
    inner = e.what();
  }
  if (!ok) {
    error = source + ": " + inner;
    return false;
  }
  return true;
}

}  // namespace JsonCodec
