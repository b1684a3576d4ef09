#pragma once
// Reads of content JSON (templates, animation sets) that never throw. A key that is present with
// the wrong type logs one line, "<file>: <key>: expected <what>", and the read returns false so the
// caller leaves that part out; an absent key (or null) keeps the caller's value.
#include <string>
#include <vector>

#include "platform/JsonFwd.h"
#include "platform/Vec.h"

class JsonRead {
 public:
  explicit JsonRead(std::string file, std::string where = "") : file_(std::move(file)), where_(std::move(where)) {}
  // A reader for a nested part, whose keys are named "where.key".
  JsonRead At(const std::string& part) const { return JsonRead(file_, Key(part)); }

  bool Get(const Json& j, const char* key, std::string& out) const;
  bool Get(const Json& j, const char* key, bool& out) const;
  bool Get(const Json& j, const char* key, int& out) const;
  bool Get(const Json& j, const char* key, float& out) const;
  bool Get(const Json& j, const char* key, Color& out) const;               // [r, g, b] or [r, g, b, a]
  bool Get(const Json& j, const char* key, std::vector<Color>& out) const;  // an array of those
  // [x, y] or [x, y, z]: the numbers given replace the first fields of out.
  bool Get(const Json& j, const char* key, Vector3& out) const;
  bool Get(const Json& j, const char* key, Vector2& out) const;
  // An array under key; out stays null when the key is absent.
  bool Array(const Json& j, const char* key, const Json*& out) const;
  // The whole value read must be an object.
  bool Object(const Json& j) const;

  // Logs the one line for a value of the wrong type; returns false.
  bool Fail(const std::string& key, const char* expected) const;
  const std::string& file() const { return file_; }
  std::string Key(const std::string& key) const { return where_.empty() ? key : where_ + "." + key; }

 private:
  const Json* Find(const Json& j, const char* key) const;
  std::string file_, where_;
};
