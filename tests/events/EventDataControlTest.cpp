/*
 * Boots the data layer on a fixture world and checks the arrays the event loader fills, both
 * indexed by character. Chapter and result files are paired by position, and each result entry
 * takes its ending status from the saved record of the same index. Bad input, whether an unknown
 * character, a missing template or unreadable text, is expected to end in a log line while loading
 * goes on.
 */
#include <gtest/gtest.h>

#include "tests/core/DataWorld.h"

namespace {

TEST(EventDataControl, FilesInListingOrderByCharacterIndex) {
  DataWorld w;
  w.Boot();
  const EventDataControl& e = *w.events;
  // Six result files but five event files: the extra result is left out.
  ASSERT_EQ(e.CharacterEvent_Arr.size(), 5u);
  ASSERT_EQ(e.EventResultData_Arr.size(), 5u);
  const size_t chapters[] = {2, 3, 0, 0, 0};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(e.CharacterEvent_Arr[i].ChapterData_List.size(), chapters[i]);
    EXPECT_EQ(e.EventResultData_Arr[i].Index, i);
  }
  EXPECT_EQ(e.CharacterEvent_Arr[1].ChapterData_List[2].Chapter, "甲三");
  EXPECT_EQ(e.CharacterEvent_Arr[0].ChapterData_List[1].beauB, 1);
  EXPECT_TRUE(e.EventResultData_Arr[0].Result_List.empty());
  ASSERT_EQ(e.EventResultData_Arr[4].Result_List.size(), 2u);
  EXPECT_EQ(e.EventResultData_Arr[4].Result_List[1].Result, "丁結局二");
}

TEST(EventDataControl, ResultStatusMirrorsTheSavedEndings) {
  DataWorld w;
  // The record has to be in the prefs before Boot, which copies EndIndex 3 of record 2 into the
  // Status of entry 2.
  w.prefs.SetString("LocalGameCharacterData_2", R"({"LocalStoryData_List":[],"LocalEventData_List":[],"EndIndex":3})");
  w.Boot();
  EXPECT_EQ(w.events->EventResultData_Arr[2].Status, 3);
  EXPECT_EQ(w.events->EventResultData_Arr[1].Status, 0);
  w.events->SetEventResultStatus(9, 1);
  EXPECT_TRUE(Log::Contains("沒有角色 9 的結局資料"));
}

TEST(EventDataControl, MissingTemplatesAreLoggedAndLoadingGoesOn) {
  DataWorld w;
  w.Boot();
  EXPECT_FALSE(w.events->Chapter_Prefab);
  EXPECT_FALSE(w.events->Result_Prefab);
  EXPECT_TRUE(Log::Contains("Prefabs/Event/Chapter"));
  EXPECT_TRUE(Log::Contains("Prefabs/Event/Result"));
}

TEST(EventDataControl, JsonToListReplacesOrReportsTheList) {
  struct Case {
    const char* text;
    size_t count;
    bool logged;
  };
  const Case cases[] = {{R"([{"ID": 1, "Chapter": "一"}, {"ID": 2}])", 2, false},
                        {"[]", 0, false},
                        {R"([{"ID": "一"}])", 0, true},
                        {R"({"ID": 1})", 0, true},
                        {"[{", 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Log::Clear();
    CharacterEventData data;
    // Four old entries make the outcome visible: two parsed chapters must give 2, not 6, and a
    // failed parse must leave 0, not 4.
    data.ChapterData_List.resize(4);
    data.JsonToList(c.text, "Event_9");
    EXPECT_EQ(data.ChapterData_List.size(), c.count);
    EXPECT_EQ(Log::Contains("Event_9"), c.logged);
  }
}

}  // namespace
