#pragma once
// The development log: levelled lines to stderr, a ring buffer (dumps, tests) and a file.
#include <deque>
#include <string>
#include <vector>

class Log {
 public:
  enum class Level { Info, Warning, Error };
  static void Info(const std::string& line) { Write(Level::Info, line); }
  static void Warning(const std::string& line) { Write(Level::Warning, line); }
  static void Error(const std::string& line) { Write(Level::Error, line); }
  static void Write(Level level, const std::string& line);

  // Lines kept in memory, oldest first (the last few thousand).
  static std::vector<std::string> Lines();
  static bool Contains(const std::string& text);
  static void Clear();
  // Also append every line to this file ("" stops), created owner-only. Past kRotateBytes the
  // file becomes path + ".1" (one old copy kept) and a new one starts.
  static constexpr size_t kRotateBytes = 1 << 20;
  static void SetFile(const std::string& path);
  // Quiet: no stderr (tests, benchmarks).
  static void SetQuiet(bool quiet);
};
