#pragma once
// The platform services a game component may reach through the runtime. Each is an interface with
// a real backend (SDL, SQLite, the OS) and a test backend (headless, in memory, injected clock).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ScreenSettings.h"

struct AudioClip;

// Music and one-shot effects. Volumes 0..1.
class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;
  virtual void PlayMusic(const AudioClip& clip, bool loop) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;  // already includes mute (0)
  virtual void PlayEffect(const AudioClip& clip, float volume) = 0;
};

// One stored value: an integer or a string.
struct PrefValue {
  bool isInt = false;
  int64_t i = 0;
  std::string s;
};

// Strings and integers under string keys, kept across restarts. A write is seen by every read as
// soon as the call returns; a store may commit it to disk later (in call order, the keys of one call
// together), and Flush() waits for that. A write that cannot be saved is logged, reported as false
// where the store knows it at once, and kept owed: SaveProblem() names the trouble until a later
// commit has written everything.
class IPrefStore {
 public:
  using Writes = std::vector<std::pair<std::string, PrefValue>>;
  virtual ~IPrefStore() = default;
  virtual std::optional<PrefValue> Get(const std::string& key) const = 0;
  // Several keys in one transaction: after a failure none of them has changed. A key named twice
  // keeps its last value.
  virtual bool WriteBatch(const Writes& writes) = 0;
  // One key: a batch of one.
  bool SetString(const std::string& key, const std::string& value) {
    return WriteBatch({{key, PrefValue{false, 0, value}}});
  }
  bool SetInt(const std::string& key, int32_t value) { return WriteBatch({{key, PrefValue{true, value, ""}}}); }
  virtual bool DeleteKey(const std::string& key) = 0;
  virtual bool DeleteAll() = 0;
  virtual std::map<std::string, PrefValue> All() const = 0;
  // Every key replaced by values in one transaction (an imported or restored save): after a failure
  // the store holds what it held before.
  virtual bool ReplaceAll(const std::map<std::string, PrefValue>& values) = 0;
  // Waits until every write so far is on disk (or one more attempt has failed); false if not.
  virtual bool Flush() { return SaveProblem().empty(); }
  // "" while saving works; otherwise why progress is not being saved, for the player to read.
  virtual std::string SaveProblem() { return ""; }
  // An empty store in place of this one (the old file, if damaged, already copied aside).
  virtual bool StartOver() { return DeleteAll(); }

  bool HasKey(const std::string& key) const { return Get(key).has_value(); }
  // A key of the other kind reads as the fallback.
  std::string GetString(const std::string& key, const std::string& fallback = "") const {
    auto v = Get(key);
    return v && !v->isInt ? v->s : fallback;
  }
  int32_t GetInt(const std::string& key, int32_t fallback = 0) const {
    auto v = Get(key);
    return v && v->isInt ? static_cast<int32_t>(v->i) : fallback;
  }
};

// Wall clock: local date and time with the device's time zone.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual int64_t UtcSeconds() const = 0;        // seconds since 1970-01-01 UTC
  virtual int32_t UtcOffsetSeconds() const = 0;  // local time minus UTC
  // Local wall time written as if it were UTC: the number the save's time stamps hold.
  int64_t LocalSeconds() const { return UtcSeconds() + UtcOffsetSeconds(); }
};

class IRandom {
 public:
  virtual ~IRandom() = default;
  virtual int Range(int minInclusive, int maxExclusive) = 0;  // max <= min gives min
  virtual float Range(float minInclusive, float maxInclusive) = 0;
  virtual void StrongBytes(uint8_t* out, size_t n) = 0;  // from the OS
};

// Opens a web page in the user's browser; only http and https, never through a shell.
class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  virtual bool Open(const std::string& url) = 0;
};
