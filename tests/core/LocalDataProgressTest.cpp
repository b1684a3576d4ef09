#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "tests/core/DataWorld.h"

namespace {

int CountLogLines(const std::string& text) {
  int n = 0;
  for (auto& line : Log::Lines()) n += line.find(text) != std::string::npos;
  return n;
}

// A named player on a fresh store.
struct Progress : DataWorld {
  Progress() {
    Boot();
    save->CreatePlayer("小明");
  }

  // Buys and plays the next chapter: picks[i] is 'A' or 'B' for the i-th choice line met.
  void Play(const std::string& picks = "") {
    // Must come first: it fills StoryPlayer_Data, which the loop and both save calls read.
    select->SetStoryData();
    StoryPlayerData& s = select->StoryPlayer_Data;
    size_t pick = 0;
    for (const auto& line : *s.Story_Data) {
      // "n" marks a line without a choice; it uses up no pick.
      if (line.selectA == "n") continue;
      // Once the picks run out the answer is A, so Play() with no argument answers A throughout.
      const bool a = pick < picks.size() ? picks[pick] == 'A' : true;
      ++pick;
      // The side goes in as 0 or 1 and ends up in the event record as SelectStatus 1 or 2.
      save->SaveEventData(a ? line.beauA : line.beauB, a ? line.PointA : line.PointB, a ? 0 : 1, s);
    }
    save->SaveStoryData(s);
  }

  // Common route (3 chapters, choices in the first and last), picks for those two choices.
  void PlayCommon(const std::string& picks) {
    // The middle chapter has no choice and gets no pick. Picks must not be empty, or the second
    // substr throws.
    Play(picks.substr(0, 1));
    Play();
    Play(picks.substr(1, 1));
  }

  // ReplayGame only prepares the store; the frame after it swaps in a rebuilt save object, so
  // pointers taken earlier must not be used afterwards.
  void ReplayAndRestart() {
    save->ReplayGame();
    Frame();
  }
};

// Routes 1 to 3 compete on their scores and a shared top falls to route 4. In {5, 5, 7, 0} the tie
// lies below the top, so route 3 wins. In {-1, -2, -3, 0} route 1 wins although the fourth score
// is higher: that score takes no part, and a negative top still counts.
TEST(LocalDataProgress, RouteChoiceNeedsAStrictTop) {
  struct Case {
    int a, b, c, d, route;
  };
  const Case cases[] = {{3, 3, 1, 0, 4}, {0, 0, 0, 0, 4},    {5, 5, 7, 0, 3}, {2, 1, 1, 0, 1},
                        {1, 2, 0, 0, 2}, {-1, -2, -3, 0, 1}, {1, 1, 0, 9, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c << " " << c.d);
    Progress w;
    const int scores[] = {c.a, c.b, c.c, c.d};
    // Scores are indexed from 0 while routes count from 1, so index 0 feeds route 1.
    for (int i = 0; i < 4; ++i) w.save->AddCharacherScore(i, scores[i]);
    // Any value but -1 will do, so that the reset checked below is visible.
    w.save->Player_Data.StoryIndex = 1;
    w.save->ComputeCharactherSocre();
    EXPECT_EQ(w.save->Player_Data.CharacherIndex, c.route);
    EXPECT_EQ(w.save->Player_Data.StoryIndex, -1);
    for (int i = 0; i < 5; ++i) {
      LocalGameCharacherData stored;
      // Read from the store, so this also proves that all five records were written.
      ASSERT_TRUE(StoredValue::Read(w.prefs, LocalDataControl::CharacterKey(i), stored));
      EXPECT_EQ(stored.Socre, 0);
      EXPECT_EQ(stored.IsOpen, i == 0 || i == c.route) << i;
    }
  }
}

TEST(LocalDataProgress, AWholePlayThroughFromCommonRouteToEnding) {
  Progress w;
  w.PlayCommon("AA");  // route A +2: route A
  EXPECT_EQ(w.save->Player_Data.CharacherIndex, 1);
  EXPECT_EQ(w.save->Player_Data.StoryIndex, -1);
  EXPECT_EQ(w.save->Player_Data.Chapter, 2);
  EXPECT_EQ(w.save->Player_Data.GirlLevel, 2);
  EXPECT_EQ(w.Record(0).LocalEventData_List[0].SelectStatus, 1);
  EXPECT_EQ(w.Record(0).LocalEventData_List[1].SelectStatus, 1);
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(w.save->Girl_Illustrated_Data[i].Status, 1);

  w.Play("AB");  // route A: +1 -1, both recorded in event entry 1
  EXPECT_EQ(w.Record(1).LocalEventData_List[1].SelectStatus, 2);
  EXPECT_EQ(w.Record(1).LocalEventData_List[1].OpenStatus, 2);
  EXPECT_EQ(w.save->Player_Data.StoryIndex, 0);
  EXPECT_EQ(w.StoredInt("IsEvent"), 0);

  w.Play("A");  // last chapter, score 1: ending 1 due
  EXPECT_EQ(w.save->Player_Data.IsEnd, 1);
  EXPECT_EQ(w.save->Player_Data.CharacherOver, 1);
  EXPECT_EQ(w.Record(1).EndIndex, 1);
  EXPECT_EQ(w.StoredInt("IsEvent"), 1);
  EXPECT_EQ(w.StoredInt("OneStoryOver"), 0);
  EXPECT_EQ(w.save->Player_Data.StoryIndex, 0);  // kept, so the ending comes next

  w.Play();  // the ending chapter
  EXPECT_EQ(w.select->StoryPlayer_Data.Story_Data->front().text, "甲結局一");
  EXPECT_EQ(w.save->Player_Data.CharacherOver, 2);
  EXPECT_EQ(w.Record(1).EndIndex, 1);
  EXPECT_EQ(w.StoredInt("OneStoryOver"), 1);
  EXPECT_EQ(w.StoredInt("AllStoryOver"), 0);
  // Every finished chapter is marked in the stored record.
  LocalGameCharacherData stored;
  ASSERT_TRUE(StoredValue::Read(w.prefs, "LocalGameCharacterData_1", stored));
  EXPECT_EQ(stored.LocalStoryData_List[0].Status, 1);
  EXPECT_EQ(stored.LocalStoryData_List[1].Status, 1);
  EXPECT_NE(w.Stored("PlayerData").find(R"("IsEnd":1,"CharacherOver":2)"), std::string::npos)
      << "the ending's counter is stored with the ending, not left to the next save";
}

// A route's last chapter and its ending chapter: everything each changes (the player with the
// ending's counter, the route's record, the cleared paid chapter, the flags, the pictures) goes to
// the store in one call, so no crash can leave part of it behind.
TEST(LocalDataProgress, TheEndingReachesTheStoreInOneCall) {
  Progress w;
  w.PlayCommon("AB");  // a tie: route D, whose last chapter unlocks pictures
  w.Play("A");
  const std::set<std::string> expected[] = {
      {"PlayerData", "LocalGameCharacterData_4", "PaidStory", "IsEvent", "Girl_Illustrated_Data"},
      {"PlayerData", "PaidStory", "OneStoryOver"},
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "the route's last chapter" : "the ending chapter");
    w.select->SetStoryData();
    w.save->SavePaidStory(w.select->StoryPlayer_Data);
    const auto before = w.prefs.values;
    const int calls = w.prefs.writes;
    w.save->SaveStoryData(w.select->StoryPlayer_Data);
    EXPECT_EQ(w.prefs.writes, calls + 1);
    std::set<std::string> changed;
    for (const auto& [key, value] : w.prefs.values) {
      auto it = before.find(key);
      if (it == before.end() || it->second.isInt != value.isInt || it->second.i != value.i || it->second.s != value.s)
        changed.insert(key);
    }
    EXPECT_EQ(changed, expected[round]);
    EXPECT_EQ(w.Stored("PaidStory"), "");
    PlayerData stored;
    ASSERT_TRUE(StoredValue::Read(w.prefs, "PlayerData", stored));
    EXPECT_EQ(stored.CharacherOver, round + 1);
  }
}

// EndIndex gathers the endings seen on a route over several play-throughs: 1 or 2 for one of them,
// 3 for both, in either order. Replay therefore has to keep it while it clears the score;
// otherwise "AAA" then "BBB" would not give 3.
TEST(LocalDataProgress, EndIndexAcrossPlayThroughs) {
  struct Case {
    std::vector<std::string> routePicks;  // one play-through of route A each
    int endIndex;
  };
  // "AAA" scores 1 (ending 1); "BBB" scores -3 (ending 2).
  const Case cases[] = {{{"AAA", "AAA"}, 1}, {{"AAA", "BBB"}, 3}, {{"BBB", "AAA"}, 3}, {{"BBB"}, 2}};
  for (const auto& c : cases) {
    Progress w;
    for (size_t i = 0; i < c.routePicks.size(); ++i) {
      if (i > 0) w.ReplayAndRestart();
      w.PlayCommon("AA");
      w.Play(c.routePicks[i].substr(0, 2));
      w.Play(c.routePicks[i].substr(2, 1));
      // Plays the ending chapter itself.
      w.Play();
    }
    EXPECT_EQ(w.Record(1).EndIndex, c.endIndex);
    // The event page's copy is taken from the store at start-up.
    w.Restart();
    EXPECT_EQ(w.events->EventResultData_Arr[1].Status, c.endIndex);
  }
}

TEST(LocalDataProgress, RouteDEndsWithBothEndingsSeen) {
  Progress w;
  w.PlayCommon("AB");  // A 1, C 1: a tie goes to route D
  EXPECT_EQ(w.save->Player_Data.CharacherIndex, 4);
  w.Play();
  EXPECT_EQ(w.save->Player_Data.GirlLevel, 8);
  w.Play();  // last chapter of D, score 0
  EXPECT_EQ(w.save->Player_Data.IsEnd, 2);
  // Score 0 gives ending 2, yet the record gets 3 at once, as this route counts both endings as
  // seen after one play-through.
  EXPECT_EQ(w.Record(4).EndIndex, 3);
  for (int entry : {12, 13, 14}) EXPECT_EQ(w.save->Girl_Illustrated_Data[entry].Status, 1);
  w.Play();
  EXPECT_EQ(w.select->StoryPlayer_Data.Story_Data->front().text, "丁結局");
  EXPECT_EQ(w.save->Player_Data.CharacherOver, 2);
}

// OneStoryOver goes from 0 to 1 when an ending has been played, and AllStoryOver does so only when
// all four routes have EndIndex 3. A flag already at 2 stays there.
TEST(LocalDataProgress, EndingFlagsRiseOnceAndNeverFall) {
  struct Case {
    int oneBefore, allBefore;
    bool otherRoutesDone;
    int oneAfter, allAfter;
  };
  const Case cases[] = {{0, 0, false, 1, 0}, {2, 0, false, 2, 0}, {2, 0, true, 2, 1}, {2, 2, true, 2, 2}};
  for (const auto& c : cases) {
    Progress w;
    w.prefs.SetInt("OneStoryOver", c.oneBefore);
    w.prefs.SetInt("AllStoryOver", c.allBefore);
    // With routes 2 to 4 complete, ending 1 below lifts route 1 from 2 to 3 and completes the set.
    if (c.otherRoutesDone)
      for (int i = 2; i <= 4; ++i) w.Record(i).EndIndex = 3;
    w.Record(1).EndIndex = 2;  // ending 2 seen before; this one gives ending 1
    w.save->Player_Data.CharacherIndex = 1;
    // Index 0 means the first route chapter is done, so the next Play is the last one.
    w.save->Player_Data.StoryIndex = 0;
    w.Record(1).Socre = 1;
    w.Play();  // route A's last chapter
    // Finishing the last chapter is not enough; the flag waits for the ending.
    EXPECT_EQ(w.StoredInt("OneStoryOver"), c.oneBefore);
    w.Play();  // its ending
    EXPECT_EQ(w.StoredInt("OneStoryOver"), c.oneAfter);
    EXPECT_EQ(w.StoredInt("AllStoryOver"), c.allAfter);
  }
}

// A first answer raises OpenStatus from 0 to 1 but leaves a 2 alone, as after a replay. Repeating
// the standing answer gives 1, even down from 2, and a different answer gives 2.
TEST(LocalDataProgress, TheAnswerRule) {
  struct Case {
    int select, open;
    const char* answer;
    int selectAfter, openAfter;
  };
  const Case cases[] = {{0, 0, "A", 1, 1}, {0, 0, "B", 2, 1}, {1, 1, "A", 1, 1},
                        {1, 1, "B", 2, 2}, {2, 2, "B", 2, 1}, {0, 2, "A", 1, 2}};
  for (const auto& c : cases) {
    Progress w;
    auto& entry = w.Record(0).LocalEventData_List[1];
    entry.SelectStatus = c.select;
    entry.OpenStatus = c.open;
    const int before = w.prefs.writes;
    w.save->SetEventSelect(c.answer, 1);
    EXPECT_EQ(entry.SelectStatus, c.selectAfter);
    EXPECT_EQ(entry.OpenStatus, c.openAfter);
    EXPECT_EQ(w.prefs.writes, before);  // the event page writes the records itself
  }
}

TEST(LocalDataProgress, AChoiceWithoutRouteWritesRecordZeroAndTheChaptersRecord) {
  Progress w;
  w.Record(0).EndIndex = 7;  // in memory only, so a write of record 0 shows
  StoryPlayerData s;
  s.Character_Index = 1;
  s.SelectEventIndex = 2;
  w.save->SaveEventData(-1, 5, 1, s);
  // Route -1 means no route, so the 5 points go nowhere, though the answer itself is still
  // recorded.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.Record(i).Socre, 0);
  LocalGameCharacherData zero, one;
  ASSERT_TRUE(StoredValue::Read(w.prefs, "LocalGameCharacterData_0", zero));
  ASSERT_TRUE(StoredValue::Read(w.prefs, "LocalGameCharacterData_1", one));
  EXPECT_EQ(zero.EndIndex, 7);
  EXPECT_EQ(one.LocalEventData_List[2].SelectStatus, 2);
}

TEST(LocalDataProgress, CleanCharacterEventDataKeepsOpenStatus) {
  Progress w;
  // Keeps each entry's own chapter; the last two values are SelectStatus and OpenStatus.
  for (auto& e : w.Record(1).LocalEventData_List) e = {1, e.Chapter, 2, 2};
  int before = w.prefs.writes;
  // Clears from index 1 to the end of the list, so entry 0 keeps its answer.
  w.save->CleanCharacterEventData(1, 1);
  EXPECT_EQ(w.prefs.writes - before, 2);  // once per cleared entry
  const int selects[] = {2, 0, 0};
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(w.Record(1).LocalEventData_List[j].SelectStatus, selects[j]);
    EXPECT_EQ(w.Record(1).LocalEventData_List[j].OpenStatus, 2);
  }
  before = w.prefs.writes;
  // Index 3 is just past the three entries: nothing to clear and nothing written.
  w.save->CleanCharacterEventData(1, 3);
  EXPECT_EQ(w.prefs.writes, before);
}

TEST(LocalDataProgress, IndexesPastTheStoredListsAreLoggedOnce) {
  struct Case {
    const char* what;
    std::function<void(LocalDataControl&)> call;
  };
  const Case cases[] = {
      {"SaveStoryData",
       [](LocalDataControl& d) {
         StoryPlayerData s;
         s.Character_Index = 0;
         s.Story_Index = 9;
         d.SaveStoryData(s);
       }},
      {"SaveEventData",
       [](LocalDataControl& d) {
         StoryPlayerData s;
         s.Character_Index = 2;  // route B has no event records in the fixture
         s.SelectEventIndex = 0;
         d.SaveEventData(1, 1, 0, s);
       }},
      {"SetEventSelect", [](LocalDataControl& d) { d.SetEventSelect("A", 5); }},
      {"AddCharacherScore", [](LocalDataControl& d) { d.AddCharacherScore(7, 1); }},
      {"CleanCharacterEventData", [](LocalDataControl& d) { d.CleanCharacterEventData(-1, 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Progress w;
    Log::Clear();
    c.call(*w.save);
    EXPECT_EQ(CountLogLines(c.what), 1);
  }
}

TEST(LocalDataProgress, ReplayGameKeepsWhatANewPlayThroughKeeps) {
  Progress w;
  w.PlayCommon("AA");
  w.Play("AA");
  w.Play("A");
  w.Play();  // route A, ending 1
  w.save->Player_Data.Money = 500;
  w.save->Player_Data.Achievement = 60;
  w.save->Player_Data.Product = 2;
  w.save->Player_Data.Tutorial_Index = 2;
  w.save->Player_Data.CharacherOver = 3;
  w.save->OpenIllustrated(0, 4);
  // An answered entry on route D, to show that replay clears the answers of records 0 to 3 only.
  w.Record(4).LocalEventData_List = {{4, 0, 2, 2}};
  w.Record(1).Socre = 5;
  w.save->SaveCharacherScore();
  w.prefs.SetInt("OneStoryOver", 2);
  // Put in memory and in the store, since replay empties the stored list but leaves the old
  // object's copy as it is.
  w.save->TempGuestList = {{1, "0.0", "0.0", "0.0", 0}};
  w.prefs.SetString("TempGuestList", R"([{"Type":1,"Pos_X":"0.0","Pos_Y":"0.0","Pos_Z":"0.0","Stauts":0}])");
  // Good only until the Frame below, which destroys this object.
  LocalDataControl* old = w.save;
  std::vector<int> openBefore;
  for (int i = 0; i < 4; ++i)
    for (auto& e : w.Record(i).LocalEventData_List) openBefore.push_back(e.OpenStatus);
  old->Girl_Illustrated_Data[5].Status = 1;  // never written: must not survive the rebuild

  w.save->ReplayGame();
  EXPECT_EQ(w.Stored("TempGuestList"), "");
  EXPECT_EQ(old->TempGuestList.size(), 1u);
  w.Frame();  // the persistent object goes, "Logo" builds a new one from the store
  EXPECT_EQ(w.save->Girl_Illustrated_Data[5].Status, 0);
  const PlayerData& p = w.save->Player_Data;
  EXPECT_EQ(w.rt->sceneName(), "Logo");
  EXPECT_EQ(p.CharacherIndex, 0);
  EXPECT_EQ(p.StoryIndex, -1);
  EXPECT_EQ(p.Chapter, 0);
  EXPECT_EQ(p.GirlLevel, 0);
  EXPECT_EQ(p.IsEnd, 0);
  EXPECT_EQ(p.CharacherOver, 0);
  // Tells the next start to go straight to the story instead of the home page.
  EXPECT_EQ(p.IsBackTime, 1);
  EXPECT_TRUE(w.save->TempGuestList.empty());
  // Kept.
  EXPECT_EQ(p.Money, 500);
  EXPECT_EQ(p.Achievement, 60);
  EXPECT_EQ(p.Product, 2);
  EXPECT_EQ(p.Tutorial_Index, 2);
  EXPECT_EQ(w.save->Guest_Illustrated_Data[4].Status, 1);
  EXPECT_EQ(w.save->Girl_Illustrated_Data[2].Status, 1);
  EXPECT_TRUE(w.Record(1).IsOpen);
  EXPECT_EQ(w.Record(1).EndIndex, 1);
  EXPECT_EQ(w.StoredInt("IsEvent"), 1);
  EXPECT_EQ(w.StoredInt("OneStoryOver"), 2);
  // Scores and answers start again; open states stay; route D's record is left alone.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.Record(i).Socre, 0);
  std::vector<int> openAfter;
  for (int i = 0; i < 4; ++i)
    for (auto& e : w.Record(i).LocalEventData_List) {
      EXPECT_EQ(e.SelectStatus, 0);
      openAfter.push_back(e.OpenStatus);
    }
  EXPECT_EQ(openAfter, openBefore);
  // Both common entries were answered, and on route A entries 1 and 2 but not entry 0. Entry 1 got
  // A twice, which leaves it at 1.
  EXPECT_EQ(openAfter, (std::vector<int>{1, 1, 0, 1, 1}));
  EXPECT_EQ(w.Record(4).LocalEventData_List[0].SelectStatus, 2);
  // The first chapter of the common route comes next.
  w.select->SetStoryData();
  EXPECT_EQ(w.select->StoryPlayer_Data.Story_Data->front().text, "第零章");
}

}  // namespace
