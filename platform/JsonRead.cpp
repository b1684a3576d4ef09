/*
 * Looks up one key of a JSON object and hands its value over only if the type fits. The Get
 * overloads share one path: Find locates the value, a type check follows, and out is assigned
 * last, so a failed read leaves it untouched. A wrong type goes to Fail, which builds the log line
 * from file_ and where_. Nothing here changes the reader, so keys may be read in any order.
 */
#include "platform/JsonRead.h"

#include <cmath>
#include <limits>

#include "platform/Json.h"
#include "platform/Log.h"

// The pointer leads into j and lasts only as long as j stays unchanged. A j that is no object
// looks the same as an absent key, so every Get on it succeeds silently; Object is the call that
// reports it.
const Json* JsonRead::Find(const Json& j, const char* key) const {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() || it->is_null() ? nullptr : &*it;
}

bool JsonRead::Fail(const std::string& key, const char* expected) const {
  Log::Error(file_ + ": " + Key(key) + ": expected " + expected);
  return false;
}

bool JsonRead::Object(const Json& j) const {
  if (j.is_object()) return true;
  Log::Error(file_ + ": " + (where_.empty() ? std::string("the whole file") : where_) + ": expected an object");
  return false;
}

bool JsonRead::Get(const Json& j, const char* key, std::string& out) const {
  const Json* v = Find(j, key);
  if (!v) return true;
  if (!v->is_string()) return Fail(key, "a string");
  out = v->get<std::string>();
  return true;
}

bool JsonRead::Get(const Json& j, const char* key, bool& out) const {
  const Json* v = Find(j, key);
  if (!v) return true;
  if (!v->is_boolean()) return Fail(key, "true or false");
  out = v->get<bool>();
  return true;
}

bool JsonRead::Get(const Json& j, const char* key, int& out) const {
  const Json* v = Find(j, key);
  if (!v) return true;
  // 30 and 30.0 are both thirty; anything beyond an int is not what the author meant.
  double d = v->is_number() ? v->get<double>() : 0.5;
  // The range test must precede the cast, since casting a double beyond int is undefined. 30.5
  // fails because its floor is 30, and 3000000000 fails as too large.
  if (!v->is_number() || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
      d > std::numeric_limits<int>::max())
    return Fail(key, "a whole number");
  out = static_cast<int>(d);
  return true;
}

bool JsonRead::Get(const Json& j, const char* key, float& out) const {
  const Json* v = Find(j, key);
  if (!v) return true;
  if (!v->is_number()) return Fail(key, "a number");
  out = v->get<float>();
  return true;
}

namespace {
// Up to n numbers of an array into out; false when the value is not such an array.
bool Numbers(const Json& v, size_t minSize, size_t maxSize, float* out) {
  if (!v.is_array() || v.size() < minSize || v.size() > maxSize) return false;
  // All elements are checked before the first is written, so a bad one leaves out as it was.
  for (const Json& x : v)
    if (!x.is_number()) return false;
  for (size_t i = 0; i < v.size(); ++i) out[i] = v[i].get<float>();
  return true;
}
}  // namespace

bool JsonRead::Get(const Json& j, const char* key, Color& out) const {
  const Json* v = Find(j, key);
  if (!v) return true;
  // Alpha starts at 1 rather than out.a: three numbers give an opaque colour whatever out held
  // before.
  float c[4] = {out.r, out.g, out.b, 1};
  if (!Numbers(*v, 3, 4, c)) return Fail(key, "[r, g, b] or [r, g, b, a] numbers");
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

bool JsonRead::Get(const Json& j, const char* key, std::vector<Color>& out) const {
  const Json* v = Find(j, key);
  if (!v) return true;
  std::vector<Color> colors;
  for (size_t i = 0; v->is_array() && i < v->size(); ++i) {
    float c[4] = {0, 0, 0, 1};
    if (!Numbers((*v)[i], 3, 4, c)) break;
    colors.push_back({c[0], c[1], c[2], c[3]});
  }
  // A bad element ends the loop early and shows as a shorter list, say 1 colour from 3 entries. An
  // empty array passes and empties out.
  if (!v->is_array() || colors.size() != v->size()) return Fail(key, "an array of [r, g, b] or [r, g, b, a] numbers");
  out = std::move(colors);
  return true;
}

bool JsonRead::Get(const Json& j, const char* key, Vector3& out) const {
  const Json* v = Find(j, key);
  if (!v) return true;
  // Seeded from out so a short array keeps the rest: [5] over (1, 2, 3) gives (5, 2, 3).
  float c[3] = {out.x, out.y, out.z};
  if (!Numbers(*v, 1, 3, c)) return Fail(key, "[x, y] or [x, y, z] numbers");
  out = {c[0], c[1], c[2]};
  return true;
}

bool JsonRead::Get(const Json& j, const char* key, Vector2& out) const {
  const Json* v = Find(j, key);
  if (!v) return true;
  float c[2] = {out.x, out.y};
  if (!Numbers(*v, 1, 2, c)) return Fail(key, "[x, y] numbers");
  out = {c[0], c[1]};
  return true;
}

// Success alone does not mean there is an array, so test out before using it. It points into j.
bool JsonRead::Array(const Json& j, const char* key, const Json*& out) const {
  out = Find(j, key);
  if (!out || out->is_array()) return true;
  out = nullptr;
  return Fail(key, "an array");
}
