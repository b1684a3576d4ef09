#pragma once
// Unicode's own break tests (Debian's unicode-data package, /usr/share/unicode/auxiliary): each
// case is a row of code points with ÷ where a break falls and × where none does.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct UnicodeBreakCase {
  std::string line;  // as written, for the failure message
  std::vector<char32_t> text;
  std::vector<bool> breakBefore;  // for each code point after the first
};

inline std::vector<UnicodeBreakCase> ReadUnicodeBreakTest(const std::string& name) {
  const std::string path = "/usr/share/unicode/auxiliary/" + name;
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << path << " is missing: install unicode-data (scripts/install-deps.sh)";
  std::vector<UnicodeBreakCase> cases;
  for (std::string line; std::getline(in, line);) {
    const std::string data = line.substr(0, line.find('#'));
    std::istringstream words(data);
    UnicodeBreakCase c{line, {}, {}};
    bool pendingBreak = false;
    for (std::string w; words >> w;) {
      if (w == "÷" || w == "×") {
        pendingBreak = w == "÷";
        continue;
      }
      if (!c.text.empty()) c.breakBefore.push_back(pendingBreak);
      c.text.push_back(static_cast<char32_t>(std::stoul(w, nullptr, 16)));
    }
    if (!c.text.empty()) cases.push_back(std::move(c));
  }
  return cases;
}
