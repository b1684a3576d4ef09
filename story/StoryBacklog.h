#pragma once
// The lines played in this visit to the story scene, newest last, for the backlog page: at most
// kCapacity, the oldest let go first. Each remembers the history step it was shown at, so a touch
// on it can roll the story back there.
#include <cstddef>
#include <deque>
#include <string>

struct StoryBacklogLine {
  std::string name;  // the name plate as shown ("" for narration)
  std::string text;  // the whole line, the player's name put in
  long step = 0;     // its step in the visit's history (StoryHistory)
};

class StoryBacklog {
 public:
  static constexpr size_t kCapacity = 100;
  void Add(std::string name, std::string text, long step = 0) {
    lines_.push_back({std::move(name), std::move(text), step});
    if (lines_.size() > kCapacity) lines_.pop_front();
  }
  // Forgets the lines shown after a step: the rollback went back there.
  void TruncateAfter(long step) {
    while (!lines_.empty() && lines_.back().step > step) lines_.pop_back();
  }
  const std::deque<StoryBacklogLine>& lines() const { return lines_; }

 private:
  std::deque<StoryBacklogLine> lines_;
};
