#pragma once
// The lines played in this visit to the story scene, newest last, for the backlog page: at most
// kCapacity, the oldest let go first.
#include <cstddef>
#include <deque>
#include <string>

struct StoryBacklogLine {
  std::string name;  // the name plate as shown ("" for narration)
  std::string text;  // the whole line, the player's name put in
};

class StoryBacklog {
 public:
  static constexpr size_t kCapacity = 100;
  void Add(std::string name, std::string text) {
    lines_.push_back({std::move(name), std::move(text)});
    if (lines_.size() > kCapacity) lines_.pop_front();
  }
  const std::deque<StoryBacklogLine>& lines() const { return lines_; }

 private:
  std::deque<StoryBacklogLine> lines_;
};
