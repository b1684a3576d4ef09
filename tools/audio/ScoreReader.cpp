/*
 * Splits score text into lines of a leading word, bare arguments and key=value options. Loading
 * reads the whole file and hands it to the parser, which tokenizes line by line and skips lines
 * without tokens. Errors carry the line number so the score's author can find the spot.
 */
#include "tools/audio/ScoreReader.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace synth {

namespace {
std::vector<std::string> tokenize(const std::string& line, int number) {
  std::vector<std::string> tokens;
  std::string current;
  // The any flag records that a token has begun even if it is still empty, so "" yields an empty
  // token.
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      // Quotes are dropped and may open mid-token: key="a b" becomes the single token key=a b.
      quoted = !quoted;
      any = true;
    } else if (!quoted && c == '#' && !any) {
      break;  // a comment starts a word; F#4 keeps its sharp
    } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      if (any) tokens.push_back(current);
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (quoted) throw std::runtime_error("line " + std::to_string(number) + ": unclosed quote");
  if (any) tokens.push_back(current);
  return tokens;
}
}  // namespace

double ScoreLine::real(const std::string& key, double fallback) const {
  auto it = options.find(key);
  if (it == options.end()) return fallback;
  try {
    std::size_t used = 0;
    double v = std::stod(it->second, &used);
    // stod accepts a numeric prefix, so 1.5x would pass as 1.5 without this length check. Partial
    // matches and caught exceptions both fall through to fail.
    if (used == it->second.size()) return v;
  } catch (const std::exception&) {
  }
  fail(key + "=" + it->second + " is not a number");
}

std::string ScoreLine::text(const std::string& key, const std::string& fallback) const {
  auto it = options.find(key);
  return it == options.end() ? fallback : it->second;
}

void ScoreLine::fail(const std::string& message) const {
  throw std::runtime_error("line " + std::to_string(number) + " (" + word + "): " + message);
}

std::vector<ScoreLine> ScoreReader::parse(std::string_view text) {
  std::vector<ScoreLine> lines;
  std::istringstream in{std::string(text)};
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Blank and comment lines count too, which keeps the numbers in step with the file.
    ++number;
    auto tokens = tokenize(raw, number);
    if (tokens.empty()) continue;
    ScoreLine line;
    line.number = number;
    line.word = tokens[0];
    for (std::size_t i = 1; i < tokens.size(); ++i) {
      auto eq = tokens[i].find('=');
      // The split is at the first '=', so a value may contain more of them; a token starting with
      // '=' stays an argument. A repeated key keeps its last value.
      if (eq != std::string::npos && eq > 0) {
        line.options[tokens[i].substr(0, eq)] = tokens[i].substr(eq + 1);
      } else {
        line.args.push_back(tokens[i]);
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<ScoreLine> ScoreReader::load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return parse(text.str());
}

}  // namespace synth
