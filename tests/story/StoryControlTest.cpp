/*
 * Sets a player's progress, lets the story selection prepare the next chapter, and checks the
 * record it fills in. Selection boots the data world and its Prepare writes the progress into the
 * save before calling SetStoryData. The record is one live object: tests hold a reference to it,
 * so a later call on the selection shows through the same reference. The cases run from ordinary
 * chapters and endings to an exhausted route, the all-routes story and a jump back.
 */
#include <gtest/gtest.h>

#include "tests/core/DataWorld.h"

namespace {

// The fixture's price table: slot i costs 100 + 10 i.
int Slot(int i) { return 100 + 10 * i; }

struct Selection : DataWorld {
  Selection() { Boot(); }
  // The storyIndex is the story last finished, -1 for none; the selection prepares the one after
  // it. The returned reference is to the live record, not a snapshot.
  const StoryPlayerData& Prepare(int route, int storyIndex, int chapter = 0, int isEnd = 0) {
    PlayerData& p = save->Player_Data;
    p.CharacherIndex = route;
    p.StoryIndex = storyIndex;
    p.Chapter = chapter;
    p.IsEnd = isEnd;
    select->SetStoryData();
    return select->StoryPlayer_Data;
  }
  // Needs a prepared chapter with at least one line, since it follows the Story_Data pointer and
  // takes the front element unchecked.
  std::string FirstText() const { return select->StoryPlayer_Data.Story_Data->front().text; }
};

TEST(StoryControl, PricesComeFromTheEconomyFile) {
  Selection w;
  ASSERT_EQ(w.select->Price_Arr.size(), 18u);
  EXPECT_EQ(w.select->Price_Arr[17], Slot(17));
}

TEST(StoryControl, WithoutTheEconomyFileTheBuiltInTableIsUsed) {
  DataWorld w(TestWorld::Fixtures() + "/core/no-content");
  w.Boot();
  EXPECT_TRUE(Log::Contains("TextAsset/Economy/Price"));
  ASSERT_EQ(w.select->Price_Arr.size(), 18u);
  // The built-in table starts at 20 and the fixture's at 100, so this value tells which one was
  // loaded.
  EXPECT_EQ(w.select->Price_Arr.front(), 20);
  EXPECT_TRUE(std::is_sorted(w.select->Price_Arr.begin(), w.select->Price_Arr.end()));
}

TEST(StoryControl, NextChapterAndItsPrice) {
  struct Case {
    int route, storyIndex, chapter;  // progress before
    const char* text;                // first line of the chapter prepared
    int price, chapterNumber, selectEventIndex;
  };
  const Case cases[] = {
      {0, -1, 0, "第零章", Slot(0), 0, 0},                                       // a new player
      {0, 0, 0, "第一章", Slot(0), 1, 0},   {0, 1, 1, "第二章", Slot(1), 2, 1},  // priced by the chapter just finished
      {1, -1, 2, "甲線一", Slot(8), 8, 1},                                       // every route starts at slot 8
      {2, -1, 2, "乙線一", Slot(8), 11, 0}, {3, -1, 2, "丙線一", Slot(8), 13, 0},
      {4, -1, 2, "丁線一", Slot(8), 15, 3},  // route D keeps the choice number it found
      {1, 0, 8, "甲線二", Slot(9), 9, 2},   {2, 0, 11, "乙線二", Slot(8), 11, 0},
      {4, 0, 15, "丁線二", Slot(9), 16, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Selection w;
    // Starting values that differ from most expected ones: a 3 that survives shows the number was
    // left alone, and the flag must be reset by SetStoryData.
    w.select->StoryPlayer_Data.SelectEventIndex = 3;
    w.select->StoryPlayer_Data.IsAllOver = true;
    const StoryPlayerData& s = w.Prepare(c.route, c.storyIndex, c.chapter);
    EXPECT_EQ(w.FirstText(), c.text);
    EXPECT_EQ(s.Price, c.price);
    EXPECT_EQ(s.Chapter, c.chapterNumber);
    EXPECT_EQ(s.Character_Index, c.route);
    EXPECT_EQ(s.Story_Index, c.storyIndex + 1);
    EXPECT_EQ(s.SelectEventIndex, c.selectEventIndex);
    EXPECT_FALSE(s.IsAllOver);
  }
}

TEST(StoryControl, EndingsByEndState) {
  struct Case {
    int route, isEnd;
    const char* text;
    int price;
  };
  // Progress is the same in all rows, so only route and end state decide. Prices are 200 for route
  // 1, 190 for routes 2 and 3, and 180 for route 4, where both end states lead to one text.
  const Case cases[] = {{1, 1, "甲結局一", Slot(10)}, {1, 2, "甲結局二", Slot(10)}, {2, 1, "乙結局一", Slot(9)},
                        {3, 2, "丙結局二", Slot(9)},  {4, 1, "丁結局", Slot(8)},    {4, 2, "丁結局", Slot(8)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Selection w;
    w.select->StoryPlayer_Data.SelectEventIndex = 5;
    const StoryPlayerData& s = w.Prepare(c.route, 0, 12, c.isEnd);
    EXPECT_EQ(w.FirstText(), c.text);
    EXPECT_EQ(s.Price, c.price);
    EXPECT_EQ(s.Story_Index, 1);
    EXPECT_EQ(s.SelectEventIndex, 5);
  }
}

TEST(StoryControl, AnExhaustedRouteLeavesThePreparedChapter) {
  Selection w;
  w.Prepare(0, 1, 1);
  Log::Clear();
  // Story 2 was the last of the common route, so story 3 is not found. The request is logged and
  // the record keeps the chapter from the first call.
  const StoryPlayerData& s = w.Prepare(0, 2, 2);
  EXPECT_TRUE(Log::Contains("沒拿到劇情:角色:0劇情編號:3"));
  EXPECT_EQ(w.FirstText(), "第二章");
  EXPECT_EQ(s.Story_Index, 2);
}

TEST(StoryControl, TheAllRoutesStoryKeepsTheRest) {
  Selection w;
  w.Prepare(1, 0, 8);
  // Replaces the text and sets the flag only; price 190, chapter 9 and story 1 remain from the
  // Prepare above.
  w.select->SetAllOverStoryData();
  const StoryPlayerData& s = w.select->StoryPlayer_Data;
  EXPECT_TRUE(s.IsAllOver);
  EXPECT_EQ(w.FirstText(), "大團圓");
  EXPECT_EQ(s.Price, Slot(9));
  EXPECT_EQ(s.Character_Index, 1);
  EXPECT_EQ(s.Story_Index, 1);
  EXPECT_EQ(s.Chapter, 9);
  w.select->SetStoryData();
  EXPECT_FALSE(s.IsAllOver);
}

TEST(StoryControl, JumpBackTakesTheChapterAndKeepsThePrice) {
  // A local type is accepted here, so the jump depends on these two member names and not on a
  // particular class.
  struct ChapterItem {
    int Characher_Index, Index;
  };
  Selection w;
  const StoryPlayerData& s = w.Prepare(0, 1, 1);
  // The 9 is a chapter number, not a list position: on route 1 it resolves to story 1. Price 110
  // and choice number 1 stay from the chapter prepared before.
  w.select->JumpStoryPlayerData(ChapterItem{1, 9});
  EXPECT_EQ(w.FirstText(), "甲線二");
  EXPECT_EQ(s.Character_Index, 1);
  EXPECT_EQ(s.Story_Index, 1);
  EXPECT_EQ(s.Chapter, 9);
  EXPECT_EQ(s.Price, Slot(1));
  EXPECT_EQ(s.SelectEventIndex, 1);
  // The library's own lines, not a copy.
  EXPECT_EQ(s.Story_Data, &w.story->CharacterA_StoryData_List[1].StoryData_List);
}

}  // namespace
