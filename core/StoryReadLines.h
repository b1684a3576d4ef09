#pragma once
// Which lines of each chapter file this save has read, for fast-forward. Stored as a list of
// {"Chapter": file name, "Runs": [...]}: the lengths of alternating runs of lines, unread first
// (so a chapter read from its start begins with a run of 0), which keeps a whole story a few
// hundred bytes.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Fields.h"

struct ReadChapter {
  std::string Chapter;
  std::vector<int32_t> Runs;

  FIELDS(Chapter, Runs)
};

class StoryReadLines {
 public:
  // No chapter holds more lines than this; stored runs beyond it are damage.
  static constexpr int kMaxLines = 100000;

  bool IsRead(const std::string& chapter, int line) const;
  // Marks the line read; true when it was not read before.
  bool Mark(const std::string& chapter, int line);
  std::vector<ReadChapter> Encode() const;
  // Replaces everything with the stored runs; false (and nothing changed) when a run is negative
  // or the runs add up to more than kMaxLines.
  bool Decode(const std::vector<ReadChapter>& stored);

 private:
  std::map<std::string, std::vector<bool>> read_;
};
