#pragma once
// The lines this visit to the story scene has shown, in the order shown (jumps and loops as they
// went, not the file's order), for the rollback. A pick keeps the character records it is about to
// change on the step of its choice line, so stepping back to that line can put them back. Steps
// are numbered from the visit's first line; past kCapacity the oldest are let go and can no longer
// be stepped back to.
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

#include "core/LocalGameCharacherData.h"

class StoryHistory {
 public:
  static constexpr size_t kCapacity = 2000;
  using Records = std::vector<std::pair<int, LocalGameCharacherData>>;  // character index, record

  void Push(int line);
  // The records a pick on the newest step is about to write, as they are now.
  void KeepBeforePick(Records records);
  // Number of the newest step; -1 before the first.
  long Newest() const { return static_cast<long>(first_ + steps_.size()) - 1; }
  // The oldest step still kept.
  long Oldest() const { return static_cast<long>(first_); }
  // Forgets the steps after `step`. Returns the records to put back for the picks made on `step`
  // and after it, the oldest value of each record (what it held before the first of those picks).
  Records TruncateTo(long step);
  // The lines from the oldest step kept to the newest, in order.
  std::vector<int> Path() const;

 private:
  struct Step {
    int line = 0;
    Records beforePick;
  };
  std::deque<Step> steps_;
  size_t first_ = 0;  // number of the oldest step kept
};
