/*
 * Keeps one flag per line for each chapter, and converts the flags to run lengths for the save and
 * back.
 */
#include "core/StoryReadLines.h"

bool StoryReadLines::IsRead(const std::string& chapter, int line) const {
  auto it = read_.find(chapter);
  return it != read_.end() && line >= 0 && line < static_cast<int>(it->second.size()) && it->second[line];
}

bool StoryReadLines::Mark(const std::string& chapter, int line) {
  if (chapter.empty() || line < 0 || line >= kMaxLines || IsRead(chapter, line)) return false;
  std::vector<bool>& lines = read_[chapter];
  // Lines skipped over on the way to this one are added as unread.
  if (line >= static_cast<int>(lines.size())) lines.resize(line + 1, false);
  lines[line] = true;
  return true;
}

std::vector<ReadChapter> StoryReadLines::Encode() const {
  std::vector<ReadChapter> out;
  for (const auto& [chapter, lines] : read_) {
    // The first run counts unread lines, so it exists even at 0: read, read, unread, read becomes
    // 0, 2, 1, 1.
    ReadChapter c{chapter, {0}};
    bool state = false;  // the run being counted holds unread lines
    for (bool read : lines) {
      if (read != state) {
        c.Runs.push_back(0);
        state = read;
      }
      ++c.Runs.back();
    }
    out.push_back(std::move(c));
  }
  return out;
}

bool StoryReadLines::Decode(const std::vector<ReadChapter>& stored) {
  std::map<std::string, std::vector<bool>> decoded;
  for (const ReadChapter& c : stored) {
    std::vector<bool>& lines = decoded[c.Chapter];
    // A chapter listed twice keeps only its later runs.
    lines.clear();
    bool read = false;
    for (int32_t run : c.Runs) {
      // Comparing with the room left avoids adding a huge stored run to the size, which could
      // overflow. With 99999 lines held, only 0 or 1 passes.
      if (run < 0 || run > kMaxLines - static_cast<int>(lines.size())) return false;
      lines.insert(lines.end(), run, read);
      read = !read;
    }
  }
  read_ = std::move(decoded);
  return true;
}
