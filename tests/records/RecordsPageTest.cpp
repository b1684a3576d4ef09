// The records page on the real home scene after a route played to its ending, and the counters
// behind it: kept under keys of their own, 0 on a save from before them, stopping at their limit.
#include <gtest/gtest.h>

#include <limits>

#include "platform/Text.h"
#include "records/RecordsSummary.h"
#include "story/data/StoryPlayerData.h"
#include "tests/home/HomeWorld.h"

namespace {
std::string TextOf(HomeWorld& w, const std::string& name) {
  GameObject* o = w.Obj(name);
  EXPECT_NE(o, nullptr) << name;
  return o ? o->GetComponent<Text>()->text : "";
}

// Finishes every chapter of a route in order, as the story's end lines do.
void FinishRoute(HomeWorld& w, int route) {
  const auto* list = w.rt->Find<StoryDataControl>()->RouteList(route);
  ASSERT_NE(list, nullptr);
  for (size_t k = 0; k < list->size(); ++k) {
    StoryPlayerData s;
    s.Character_Index = route;
    s.Story_Index = static_cast<int>(k);
    s.Chapter = (*list)[k].StoryData_List.empty() ? 0 : (*list)[k].StoryData_List.front().Chapter;
    w.save->SaveStoryData(s);
  }
}

TEST(RecordsPage, CountsAfterARoutesEnding) {
  HomeWorld w;
  // The common route, scored for A, then A to its ending chapter (played with the last chapter's
  // place again, as the home page prepares it).
  FinishRoute(w, 0);
  w.save->LocalGameCharacterData_Arr[1].Socre = 3;  // the route's score decides its ending
  w.save->ComputeCharactherSocre();
  w.save->LocalGameCharacterData_Arr[1].Socre = 3;
  FinishRoute(w, 1);
  StoryPlayerData ending;
  ending.Character_Index = 1;
  ending.Story_Index = static_cast<int>(w.rt->Find<StoryDataControl>()->RouteList(1)->size()) - 1;
  w.save->SaveStoryData(ending);
  ASSERT_EQ(w.save->LocalGameCharacterData_Arr[1].EndIndex, 1) << "ending 1 of route A";
  for (int i = 0; i < 3; ++i) w.save->AddGuestServed();
  w.save->AddMoney(500);
  w.save->AddMoney(-200);  // spending is not earning
  w.Seconds(125);          // two minutes of play have been counted, the rest is still gathering

  w.OpenMain();
  w.Seconds(1);
  w.Press("Records_Button");
  ASSERT_TRUE(w.Obj("RecordsPage")->activeSelf());
  const auto& results = w.rt->Find<EventDataControl>()->EventResultData_Arr;
  EXPECT_EQ(TextOf(w, "Records_Route_1"), "蘅音");
  EXPECT_EQ(TextOf(w, "Records_Ending_1_0"), results[1].Result_List[0].Result);
  EXPECT_EQ(TextOf(w, "Records_Ending_1_1"), "？？？");
  for (int r = 2; r <= 4; ++r)
    for (int k = 0; k < 2; ++k)
      EXPECT_EQ(TextOf(w, "Records_Ending_" + std::to_string(r) + "_" + std::to_string(k)), "？？？");

  const int common = static_cast<int>(w.rt->Find<StoryDataControl>()->RouteList(0)->size());
  const int routeA = static_cast<int>(w.rt->Find<StoryDataControl>()->RouteList(1)->size());
  int all = 0, girls = 0;
  for (const auto& record : w.save->LocalGameCharacterData_Arr)
    all += static_cast<int>(record.LocalStoryData_List.size());
  for (const auto& entry : w.save->Girl_Illustrated_Data) girls += entry.Status;
  EXPECT_GE(girls, 8) << "the common route's looks";
  EXPECT_EQ(TextOf(w, "Records_Value_0"),
            std::to_string(girls) + " / " + std::to_string(w.save->Girl_Illustrated_Data.size()));
  EXPECT_EQ(TextOf(w, "Records_Value_1"), "0 / " + std::to_string(w.save->Guest_Illustrated_Data.size()));
  EXPECT_EQ(TextOf(w, "Records_Value_2"), "完結篇後開放");
  EXPECT_EQ(TextOf(w, "Records_Value_3"), std::to_string(common + routeA) + " / " + std::to_string(all));
  EXPECT_EQ(TextOf(w, "Records_Value_4"), "2 分") << "the seconds not stored yet count too";
  EXPECT_EQ(TextOf(w, "Records_Value_5"), "3 位");
  EXPECT_EQ(TextOf(w, "Records_Value_6"), "500");
  EXPECT_EQ(w.prefs.GetInt("PlayTime", -9), 120);
  EXPECT_EQ(w.prefs.GetInt("GuestsServed", -9), 3);
  EXPECT_EQ(w.prefs.GetInt("MoneyEarned", -9), 500);

  w.Press("Records_Close");
  EXPECT_EQ(w.Obj("RecordsPage"), nullptr);
  // Losing focus counts the seconds gathered since.
  w.rt->Focus(false);
  EXPECT_GE(w.prefs.GetInt("PlayTime", -9), 126);
}

TEST(RecordsCounters, StartAtZeroOnAnOldSaveAndStopAtTheirLimit) {
  HomeWorld w;
  for (const char* key : {"PlayTime", "GuestsServed", "MoneyEarned"}) EXPECT_FALSE(w.prefs.HasKey(key)) << key;
  EXPECT_EQ(w.save->Play_Records.MoneyEarned, 0);
  constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
  w.prefs.SetInt("MoneyEarned", kTop - 10);
  w.prefs.SetInt("GuestsServed", -4);  // damaged
  w.Restart();
  EXPECT_EQ(w.save->Play_Records.GuestsServed, 0);
  EXPECT_TRUE(w.prefs.HasKey("GuestsServed.corrupt.1"));
  w.save->AddMoney(1000);
  EXPECT_EQ(w.prefs.GetInt("MoneyEarned"), kTop) << "stops at the limit";
  EXPECT_EQ(RecordsSummary::PlayTimeText(59), "不到 1 分");
  EXPECT_EQ(RecordsSummary::PlayTimeText(3 * 3600 + 5 * 60 + 9), "3 小時 05 分");
}
}  // namespace
