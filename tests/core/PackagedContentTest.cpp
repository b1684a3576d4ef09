#include <gtest/gtest.h>

#include "tests/core/DataWorld.h"

// The game's own content, played through by the save data and story selection as the story scene
// would: every chapter is found, every choice lands in an event record, every route reaches its
// ending.
namespace {

struct Player : DataWorld {
  Player() : DataWorld(TestWorld::DefaultContent()) {
    Boot();
    save->CreatePlayer("測試員");
  }

  // Plays the prepared chapter, answering every choice with the given side. False when nothing
  // could be prepared.
  bool PlayNext(char side) {
    select->SetStoryData();
    StoryPlayerData& s = select->StoryPlayer_Data;
    if (s.Story_Data->empty()) return false;
    for (const auto& line : *s.Story_Data) {
      if (line.selectA == "n") continue;
      const bool a = side == 'A';
      save->SaveEventData(a ? line.beauA : line.beauB, a ? line.PointA : line.PointB, a ? 0 : 1, s);
    }
    save->SaveStoryData(s);
    return true;
  }

  int ChaptersUntilEnding(char side) {
    int played = 0;
    while (save->Player_Data.CharacherOver < 2 && played < 40 && PlayNext(side)) ++played;
    return played;
  }
};

TEST(PackagedContent, LoadsWithoutComplaint) {
  Player w;
  // The event page's templates and the sound components are not part of this world.
  for (const char* complaint : {"無法讀取", "找不到圖鑑", "找不到全破", "價格表"})
    for (const auto& line : Log::Lines()) EXPECT_EQ(line.find(complaint), std::string::npos) << line;
  EXPECT_EQ(w.story->Common_StoryData_List.size(), 8u);
  ASSERT_GE(w.events->CharacterEvent_Arr.size(), 5u);
  EXPECT_EQ(w.events->CharacterEvent_Arr[0].ChapterData_List.size(), 8u);
  EXPECT_GE(w.select->Price_Arr.size(), 11u);
}

TEST(PackagedContent, EveryRouteAndPickPlaysToItsEnding) {
  for (int route = 1; route <= 4; ++route) {
    for (char side : {'A', 'B'}) {
      SCOPED_TRACE(testing::Message() << "route " << route << " side " << side);
      Player w;
      w.save->Player_Data.CharacherIndex = route;
      w.save->Player_Data.Chapter = 7;
      Log::Clear();
      const int played = w.ChaptersUntilEnding(side);
      const auto* chapters = w.story->RouteList(route);
      EXPECT_EQ(played, static_cast<int>(chapters->size()) + 1);  // the route, then its ending
      EXPECT_EQ(w.save->Player_Data.CharacherOver, 2);
      const int expectEnd = w.Record(route).Socre >= 1 ? 1 : 2;
      EXPECT_EQ(w.save->Player_Data.IsEnd, expectEnd);
      for (const auto& line : Log::Lines()) EXPECT_EQ(line.find("沒有第"), std::string::npos) << line;
    }
  }
}

TEST(PackagedContent, TheCommonRouteLeadsToARoute) {
  for (char side : {'A', 'B'}) {
    SCOPED_TRACE(side);
    Player w;
    Log::Clear();
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(w.PlayNext(side)) << i;
    EXPECT_GE(w.save->Player_Data.CharacherIndex, 1);
    EXPECT_EQ(w.save->Player_Data.StoryIndex, -1);
    for (int k = 0; k < 8; ++k) EXPECT_NE(w.Record(0).LocalEventData_List[k].SelectStatus, 0) << k;
    for (const auto& line : Log::Lines()) EXPECT_EQ(line.find("沒有第"), std::string::npos) << line;
  }
}

}  // namespace
