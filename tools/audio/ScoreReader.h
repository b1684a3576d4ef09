#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

// One line of a score: a leading word, bare arguments and key=value options.
// Double quotes group words with spaces ("x . x .").
struct ScoreLine {
  int number = 0;
  std::string word;
  std::vector<std::string> args;
  std::map<std::string, std::string> options;

  bool has(const std::string& key) const { return options.count(key) != 0; }
  double real(const std::string& key, double fallback) const;
  std::string text(const std::string& key, const std::string& fallback) const;
  // Throws with the line number, for messages that point at the score.
  [[noreturn]] void fail(const std::string& message) const;
};

class ScoreReader {
 public:
  static std::vector<ScoreLine> parse(std::string_view text);
  static std::vector<ScoreLine> load(const std::filesystem::path& file);
};

}  // namespace synth
