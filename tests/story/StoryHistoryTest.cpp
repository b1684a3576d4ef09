// The visit's history on its own: step numbers that stay put when the oldest steps are let go, and
// the records a rollback puts back when it passes several picks.
#include <gtest/gtest.h>

#include "story/StoryHistory.h"

namespace {
LocalGameCharacherData Scored(int score) {
  LocalGameCharacherData r;
  r.Socre = score;
  return r;
}

TEST(StoryHistory, PastItsCapacityTheOldestStepsGoAndTheNumbersStay) {
  StoryHistory h;
  for (size_t i = 0; i < StoryHistory::kCapacity + 5; ++i) h.Push(static_cast<int>(i % 7));
  EXPECT_EQ(h.Oldest(), 5);
  EXPECT_EQ(h.Newest(), static_cast<long>(StoryHistory::kCapacity) + 4);
  EXPECT_EQ(h.Path().size(), StoryHistory::kCapacity);
  EXPECT_EQ(h.Path().front(), 5);
  EXPECT_TRUE(h.TruncateTo(4).empty()) << "a step let go is not there to go back to";
  EXPECT_EQ(h.Newest(), static_cast<long>(StoryHistory::kCapacity) + 4) << "and nothing was forgotten";
  h.TruncateTo(10);
  EXPECT_EQ(h.Newest(), 10);
  EXPECT_EQ(h.Path().back(), 10 % 7);
}

TEST(StoryHistory, BackPastTwoPicksGivesEachRecordAsItWasBeforeTheFirst) {
  StoryHistory h;
  h.Push(0);
  h.Push(1);                                           // step 1: a choice
  h.KeepBeforePick({{0, Scored(0)}, {2, Scored(0)}});  // route 0 and route B before the pick
  h.Push(4);
  h.Push(5);  // step 3: another choice
  h.KeepBeforePick({{0, Scored(10)}, {3, Scored(7)}});
  h.Push(8);
  // Back to step 3: only the second pick is undone.
  auto undo = h.TruncateTo(3);
  ASSERT_EQ(undo.size(), 2u);
  EXPECT_EQ(undo[0].second.Socre, 10);
  EXPECT_EQ(undo[1].second.Socre, 7);
  EXPECT_TRUE(h.TruncateTo(3).empty()) << "undone once";
  // The second pick again, then back to step 1 past both.
  h.KeepBeforePick({{0, Scored(10)}, {3, Scored(7)}});
  h.Push(8);
  undo = h.TruncateTo(1);
  EXPECT_EQ(h.Newest(), 1);
  ASSERT_EQ(undo.size(), 3u);
  for (const auto& [index, record] : undo) EXPECT_EQ(record.Socre, index == 3 ? 7 : 0) << index;
}
}  // namespace
