#include "story/StoryHistory.h"

#include <algorithm>

void StoryHistory::Push(int line) {
  steps_.push_back({line, {}});
  if (steps_.size() <= kCapacity) return;
  steps_.pop_front();
  ++first_;
}

void StoryHistory::KeepBeforePick(Records records) {
  if (!steps_.empty()) steps_.back().beforePick = std::move(records);
}

StoryHistory::Records StoryHistory::TruncateTo(long step) {
  Records undo;
  if (step < Oldest()) return undo;
  // Newest first, so an older pick's copy of a record replaces a newer one's.
  while (Newest() >= step) {
    for (auto& kept : steps_.back().beforePick) {
      auto same = std::find_if(undo.begin(), undo.end(), [&](const auto& r) { return r.first == kept.first; });
      if (same != undo.end())
        same->second = std::move(kept.second);
      else
        undo.push_back(std::move(kept));
    }
    if (Newest() == step) {
      steps_.back().beforePick.clear();
      break;
    }
    steps_.pop_back();
  }
  return undo;
}

std::vector<int> StoryHistory::Path() const {
  std::vector<int> lines;
  lines.reserve(steps_.size());
  for (const auto& s : steps_) lines.push_back(s.line);
  return lines;
}
