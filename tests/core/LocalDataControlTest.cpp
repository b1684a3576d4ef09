/*
 * Checks how the save data is loaded from the key-value store, repaired when a value is bad, and
 * written back as play goes on. Boot builds the data components from whatever the store holds at
 * that moment, so stored values and the isTest and isReset switches have to be set before it.
 * Results are looked at twice, in w.save for memory and in w.prefs for the store, because the two
 * may rightly differ until something is written. Restart builds the components again over the same
 * store, which shows what a second run of the game would find. The tables use a fresh world for
 * each row, so no row sees the store of another.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/Text.h"
#include "tests/core/DataWorld.h"

namespace {

// Counts lines, not occurrences: a line holding the text twice adds one. Several rows of a table
// expect exactly one line for the same text, so the counts hold only if the log starts empty with
// each world.
int CountLines(const std::string& text) {
  int n = 0;
  for (auto& line : Log::Lines()) n += line.find(text) != std::string::npos;
  return n;
}

TEST(LocalDataControl, FirstRunBuildsEveryRecordFromTheContent) {
  DataWorld w;
  w.Boot();
  EXPECT_TRUE(w.save->IsFirst);
  // -1 stands before the first chapter, whose index is 0.
  EXPECT_EQ(w.save->Player_Data.StoryIndex, -1);
  // Chapters and event chapters of the fixture, by route.
  const size_t stories[] = {3, 2, 2, 1, 2};
  const size_t events[] = {2, 3, 0, 0, 0};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    LocalGameCharacherData stored;
    // Reading the record back from the store shows that the first start has already written it,
    // not just built it in memory.
    ASSERT_TRUE(StoredValue::Read(w.prefs, LocalDataControl::CharacterKey(i), stored));
    EXPECT_EQ(stored.LocalStoryData_List.size(), stories[i]);
    EXPECT_EQ(stored.LocalEventData_List.size(), events[i]);
    EXPECT_EQ(stored.IsOpen, i == 0);
    EXPECT_EQ(w.Record(i).IsOpen, i == 0);
  }
  // The whole text is compared because the field names and their spelling, "Socre" included, are
  // the save format: renaming one would change what is stored.
  EXPECT_EQ(w.Stored("LocalGameCharacterData_3"),
            R"({"LocalStoryData_List":[{"CharacterIndex":3,"StoryIndex":0,"Status":0}],)"
            R"("LocalEventData_List":[],"Socre":0,"IsOpen":false,"EndIndex":0})");
  EXPECT_EQ(w.save->Girl_Illustrated_Data.size(), 15u);
  EXPECT_EQ(w.save->Guest_Illustrated_Data.size(), 9u);
  for (auto& e : w.save->Girl_Illustrated_Data) EXPECT_EQ(e.Status, 0);
  // The picture lists and the player live in memory alone at this point. A list is first stored
  // when a picture opens, and the player when CreatePlayer gives it a name.
  EXPECT_FALSE(w.prefs.HasKey("Girl_Illustrated_Data"));
  EXPECT_FALSE(w.prefs.HasKey("Guest_Illustrated_Data"));
  EXPECT_FALSE(w.prefs.HasKey("PlayerData"));
  EXPECT_EQ(w.save->BGM_Stuats, 0);
  EXPECT_EQ(w.save->SE_Stuats, 0);
  EXPECT_EQ(w.save->NameArr[4], "翊");
}

TEST(LocalDataControl, WhatCountsAsAFirstRun) {
  struct Case {
    const char* stored;  // nullptr: no key
    bool first;
  };
  // What decides is a readable record with a name in it: "" and "x" are not JSON, and the fourth
  // row reads well but names nobody.
  const Case cases[] = {
      {nullptr, true}, {"", true}, {"x", true}, {R"({"Name":""})", true}, {R"({"Name":"小明"})", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    DataWorld w;
    if (c.stored) w.prefs.SetString("PlayerData", c.stored);
    w.Boot();
    EXPECT_EQ(w.save->IsFirst, c.first);
  }
}

TEST(LocalDataControl, CreatePlayerStartsFromTheTopAndKeepsChapter) {
  for (bool isTest : {false, true}) {
    SCOPED_TRACE(isTest);
    DataWorld w;
    w.isTest = isTest;
    w.Boot();
    // Chapter is the one value set here that must survive; Money and the music setting are given
    // other values so that their reset can be seen.
    w.save->Player_Data.Chapter = 5;
    w.save->Player_Data.Money = 40;
    w.prefs.SetInt("BGM_Stuats", 1);
    // The quotes, spaces and multi-byte characters in the name have to be escaped on writing and
    // come back unchanged.
    w.save->CreatePlayer("阿明 @ \"星\"");
    const std::string money = isTest ? "9999999" : "0";
    const std::string achievement = isTest ? "999999" : "0";
    EXPECT_EQ(w.Stored("PlayerData"),
              R"({"Name":"阿明 @ \"星\"","GirlLevel":0,"Chapter":5,"CharacherIndex":0,"StoryIndex":-1,"Money":)" +
                  money + R"(,"Achievement":)" + achievement +
                  R"(,"Product":0,"WorkTime":"1767225600","Tutorial_Index":0,"EventTutorial_Index":0,)"
                  R"("IsEnd":0,"CharacherOver":0,"IsBackTime":0})");
    EXPECT_EQ(w.StoredInt("BGM_Stuats"), 0);
    EXPECT_TRUE(w.prefs.Get("SE_Stuats")->isInt);
    // The name reads back exactly on the next run.
    w.Restart();
    EXPECT_FALSE(w.save->IsFirst);
    EXPECT_EQ(w.save->Player_Data.Name, "阿明 @ \"星\"");
  }
}

TEST(LocalDataControl, ReturningPlayerWithoutWorkTimeGetsNowAndItsCrowd) {
  DataWorld w;
  w.prefs.SetString("PlayerData", R"({"Name":"小明","WorkTime":""})");
  w.prefs.SetString("TempGuestList", R"([{"Type":3,"Pos_X":"1.5","Pos_Y":"-2.0","Pos_Z":"0.0","Stauts":1}])");
  w.Boot();
  // An empty work time is filled from the clock while loading, and the next check shows that the
  // filled value is stored too.
  EXPECT_EQ(w.save->Player_Data.WorkTime, "1767225600");
  EXPECT_NE(w.Stored("PlayerData").find(R"("WorkTime":"1767225600")"), std::string::npos);
  ASSERT_EQ(w.save->TempGuestList.size(), 1u);
  EXPECT_EQ(w.save->TempGuestList[0].Type, 3);
  EXPECT_EQ(w.save->TempGuestList[0].Pos_Y, "-2.0");
}

// A value that cannot be read is logged by key, copied aside before anything overwrites it, and the
// game carries on as if it were missing.
TEST(LocalDataControl, UnreadableValuesAreSetAsideAndTreatedAsMissing) {
  struct Case {
    const char* key;
    const char* raw;  // nullptr: stored as the integer 7
    std::function<void(DataWorld&)> check;
  };
  // The rows cover JSON cut short, a field or a whole value of the wrong type, numbers out of
  // range, and bytes that cannot occur in UTF-8. That last row is an ordinary literal because a
  // raw string would not turn \xff into a byte.
  const Case cases[] = {
      {"PlayerData", R"({"Name":"小明","Money":)", [](DataWorld& w) { EXPECT_TRUE(w.save->IsFirst); }},
      {"PlayerData", R"({"Name":"小明","Money":"很多"})",
       [](DataWorld& w) {
         // The name itself could be read, but the bad Money drops the whole record, so nothing of
         // a half-read player is kept.
         EXPECT_TRUE(w.save->IsFirst);
         EXPECT_EQ(w.save->Player_Data.Name, "");
       }},
      {"PlayerData", nullptr, [](DataWorld& w) { EXPECT_TRUE(w.save->IsFirst); }},
      {"LocalGameCharacterData_1", "[1,2",
       [](DataWorld& w) {
         // Rebuilt from the content and stored again, readable now.
         LocalGameCharacherData stored;
         EXPECT_TRUE(StoredValue::Read(w.prefs, "LocalGameCharacterData_1", stored));
         EXPECT_EQ(stored.LocalStoryData_List.size(), 2u);
       }},
      {"Girl_Illustrated_Data", R"({"Index":1,"Status":1})",
       [](DataWorld& w) {
         // A single object where a list belongs is not taken as an entry: all fifteen are rebuilt,
         // and entry 1 stays closed although the bad value had its Status at 1.
         EXPECT_EQ(w.save->Girl_Illustrated_Data.size(), 15u);
         EXPECT_EQ(w.save->Girl_Illustrated_Data[1].Status, 0);
       }},
      {"TempGuestList", "garbage", [](DataWorld& w) { EXPECT_TRUE(w.save->TempGuestList.empty()); }},
      {"BGM_Stuats", "off", [](DataWorld& w) { EXPECT_EQ(w.save->BGM_Stuats, 0); }},
      // Numbers the JSON library itself refuses, or that do not fit the field.
      {"PlayerData", R"({"Name":"小明","Chapter":1e400})", [](DataWorld& w) { EXPECT_TRUE(w.save->IsFirst); }},
      {"PlayerData", R"({"Name":"小明","GirlLevel":99999999999})", [](DataWorld& w) { EXPECT_TRUE(w.save->IsFirst); }},
      {"TempGuestList", R"([{"Type":1e400}])", [](DataWorld& w) { EXPECT_TRUE(w.save->TempGuestList.empty()); }},
      {"PlayerData", "{\"Name\":\"\xff\xfe\"}", [](DataWorld& w) { EXPECT_TRUE(w.save->IsFirst); }},
      // Keys the game rewrites only when the player changes them.
      {"SE_Stuats", "off", [](DataWorld& w) { EXPECT_EQ(w.save->SE_Stuats, 0); }},
      {"TextSpeed", "fast", [](DataWorld& w) { EXPECT_EQ(w.save->Setting(PlayerSetting::TextSpeed), 1); }},
      {"StoryReadLines", "[[", [](DataWorld& w) { EXPECT_FALSE(w.save->Read_Lines.IsRead("Common/0", 0)); }},
      {"Guest_Illustrated_Data", "[{", [](DataWorld& w) { EXPECT_EQ(w.save->Guest_Illustrated_Data[0].Status, 0); }},
      {"PaidStory", R"({"Character_Index":)", [](DataWorld& w) { EXPECT_FALSE(w.save->PaidStory.has_value()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + (c.raw ? c.raw : "7"));
    DataWorld w;
    // A good player comes first, so that rows about other keys run as a returning player; rows
    // about PlayerData overwrite it just below.
    w.prefs.SetString("PlayerData", R"({"Name":"小明"})");
    if (c.raw)
      w.prefs.SetString(c.key, c.raw);
    else
      w.prefs.SetInt(c.key, 7);
    w.Boot();
    // The copy keeps the raw text exactly, and an integer found where text belongs is copied as
    // its digits.
    EXPECT_EQ(w.Stored(std::string(c.key) + ".corrupt.1"), c.raw ? c.raw : "7");
    EXPECT_EQ(CountLines(std::string(c.key) + ".corrupt.1"), 1);
    c.check(w);
    // Once copied aside, the key no longer holds the bad value: a second start sets nothing aside.
    w.Restart();
    EXPECT_FALSE(w.prefs.HasKey(std::string(c.key) + ".corrupt.2")) << "set aside again on the second start";
    EXPECT_EQ(CountLines(std::string(c.key) + ".corrupt.2"), 0);
    // The same outcome must hold when the second start loads what the first one left in the store.
    c.check(w);
  }
}

// The player is told, over whatever scene is up, for as long as saving fails, and no longer.
TEST(LocalDataControl, AFailedWriteIsShownAndPlayGoesOn) {
  DataWorld w;
  w.prefs.SetString("PlayerData", R"({"Name":"小明","Money":10})");
  w.Boot();
  w.Frame();
  // Looks the object up on each call, since the banner comes and goes between frames and a kept
  // pointer could outlive it.
  auto banner = [&] { return w.rt->FindObject("SaveProblem_Text"); };
  EXPECT_EQ(banner(), nullptr) << "no message while saving works";
  w.prefs.failWrites = true;
  w.save->AddMoney(5);
  w.Frame();
  // The gain stands in memory at 15 while the store still holds 10, so a failed write costs the
  // player nothing during play.
  EXPECT_EQ(w.save->Player_Data.Money, 15);
  EXPECT_TRUE(Log::Contains("PlayerData"));
  EXPECT_NE(w.Stored("PlayerData").find(R"("Money":10)"), std::string::npos);
  ASSERT_NE(banner(), nullptr);
  // rfind with position 0 tests for a prefix, which leaves room for more text after the message.
  EXPECT_EQ(banner()->GetComponent<Text>()->text.rfind("進度無法儲存：磁碟空間已滿", 0), 0u);
  w.Go("Main");
  EXPECT_NE(banner(), nullptr) << "the message stays across scenes";
  // The next write carries everything the failed one missed, and the message goes.
  w.prefs.failWrites = false;
  // AddAchievement writes the whole player record, so the 5 coins of the failed write go out along
  // with the 2 points.
  w.save->AddAchievement(2);
  w.Frame();
  EXPECT_NE(w.Stored("PlayerData").find(R"("Money":15,"Achievement":2)"), std::string::npos);
  EXPECT_EQ(banner(), nullptr);
}

TEST(LocalDataControl, AddMoneyWritesAtOnce) {
  DataWorld w;
  w.prefs.SetString("PlayerData", R"({"Name":"小明","Money":10})");
  w.Boot();
  w.save->AddMoney(5);
  // No frame is stepped between the call and this check, so the write has to happen inside
  // AddMoney.
  EXPECT_NE(w.Stored("PlayerData").find(R"("Money":15)"), std::string::npos);
}

// A balance beyond what the record can hold would make the whole record unreadable: it is clamped
// into range, logged, and the original copied aside.
TEST(LocalDataControl, StoredMoneyAndAchievementOutsideTheirRangeAreClamped) {
  struct Case {
    const char* fields;
    int32_t money, achievement;
    bool clamped;
  };
  // Values below zero become 0 and values above become INT32_MAX. The third row is the largest
  // unsigned 64-bit number, which a signed 64-bit read could not hold. The last row sits exactly
  // on the limit and must pass untouched.
  const Case cases[] = {
      {R"("Money":-5,"Achievement":3)", 0, 3, true},
      {R"("Money":99999999999,"Achievement":-1)", INT32_MAX, 0, true},
      {R"("Money":18446744073709551615)", INT32_MAX, 0, true},
      {R"("Money":2147483647,"Achievement":0)", INT32_MAX, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    DataWorld w;
    const std::string raw = std::string(R"({"Name":"小明","Chapter":3,)") + c.fields + "}";
    w.prefs.SetString("PlayerData", raw);
    w.Boot();
    // Unlike an unreadable record, a clamped one is still the player's: the name keeps it from
    // being a first run, and Chapter 3 stays.
    EXPECT_FALSE(w.save->IsFirst);
    EXPECT_EQ(w.save->Player_Data.Chapter, 3);
    EXPECT_EQ(w.save->Player_Data.Money, c.money);
    EXPECT_EQ(w.save->Player_Data.Achievement, c.achievement);
    EXPECT_EQ(w.Stored("PlayerData.corrupt.1"), c.clamped ? raw : "");
    // One line for the record, not for the field: the second row has both Money and Achievement
    // out of range and still logs once.
    EXPECT_EQ(CountLines("存檔的數值超出範圍"), c.clamped ? 1 : 0);
    // The repaired record is what the next start reads.
    PlayerData stored;
    ASSERT_TRUE(StoredValue::Read(w.prefs, "PlayerData", stored));
    EXPECT_EQ(stored.Money, c.money);
  }
}

// Gains stop at the largest value instead of wrapping into a negative balance; route scores may go
// below zero (content gives -1 points) and stop at the smallest.
TEST(LocalDataControl, CountersSaturateAtTheirLimits) {
  struct Case {
    const char* what;
    int32_t start, add, expect;
  };
  // Rows start close to a limit so that plain addition would wrap: 2147483646 + 4 does not fit 32
  // bits, nor does INT32_MIN + 1 - 5. The others show ordinary sums left alone.
  const Case cases[] = {{"money", 2147483646, 4, INT32_MAX},      {"money", 10, 5, 15},
                        {"achievement", INT32_MAX, 1, INT32_MAX}, {"score", INT32_MAX - 1, 5, INT32_MAX},
                        {"score", INT32_MIN + 1, -5, INT32_MIN},  {"score", 0, -1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.start) + " + " + std::to_string(c.add));
    DataWorld w;
    w.prefs.SetString("PlayerData", R"({"Name":"小明"})");
    w.Boot();
    const std::string what = c.what;
    if (what == "money") {
      // Set directly in memory, so the start value is in place without a write or an earlier
      // addition.
      w.save->Player_Data.Money = c.start;
      w.save->AddMoney(c.add);
      EXPECT_EQ(w.save->Player_Data.Money, c.expect);
    } else if (what == "achievement") {
      w.save->Player_Data.Achievement = c.start;
      w.save->AddAchievement(c.add);
      EXPECT_EQ(w.save->Player_Data.Achievement, c.expect);
    } else {
      w.Record(2).Socre = c.start;
      // The score index counts the routes without the common one, which is record 0, so score 1
      // lands in record 2.
      w.save->AddCharacherScore(1, c.add);
      EXPECT_EQ(w.Record(2).Socre, c.expect);
    }
  }
}

TEST(LocalDataControl, OpenIllustratedWritesOnlyANewUnlock) {
  struct Case {
    int type, index;
    const char* key;  // the list written, or nullptr for no write
  };
  // Type 1 is the girl list with 15 entries and type 0 the guest list with 9, so 14 and 8 are the
  // last valid indexes. One past the end, a negative index or another type must be ignored without
  // a write.
  const Case cases[] = {{1, 3, "Girl_Illustrated_Data"},
                        {0, 8, "Guest_Illustrated_Data"},
                        {1, 14, "Girl_Illustrated_Data"},
                        {1, 15, nullptr},
                        {0, 9, nullptr},
                        {1, -1, nullptr},
                        {2, 0, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "," + std::to_string(c.index));
    DataWorld w;
    w.Boot();
    // Boot writes to the store itself, so the count is taken as a difference from here.
    const int before = w.prefs.writes;
    w.save->OpenIllustrated(c.type, c.index);
    EXPECT_EQ(w.prefs.writes - before, c.key ? 1 : 0);
    if (!c.key) continue;
    std::vector<LocalIllustratedData> stored;
    ASSERT_TRUE(StoredValue::Read(w.prefs, c.key, stored));
    EXPECT_EQ(stored[c.index].Status, 1);
    // Already open: nothing more to write.
    w.save->OpenIllustrated(c.type, c.index);
    EXPECT_EQ(w.prefs.writes - before, 1);
  }
}

TEST(LocalDataControl, WorkTimeNeverMovesBackwards) {
  struct Case {
    const char* stored;
    const char* after;
  };
  // The clock stands at 1767225600.
  const Case cases[] = {
      {"1767229999", "1767229999"}, {"1767000000", "1767225600"}, {"0", "1767225600"}, {"", "1767225600"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    DataWorld w;
    w.prefs.SetString("PlayerData", std::string(R"({"Name":"小明","WorkTime":"1"})"));
    w.Boot();
    // Set after Boot, because loading fills an empty work time from the clock and the last row
    // would no longer reach SavePlayerWorkTime empty.
    w.save->Player_Data.WorkTime = c.stored;
    w.save->SavePlayerWorkTime();
    EXPECT_EQ(w.save->Player_Data.WorkTime, c.after);
    EXPECT_NE(w.Stored("PlayerData").find(std::string("\"WorkTime\":\"") + c.after), std::string::npos);
  }
}

TEST(LocalDataControl, DateTimeToStampGivesUnixTimeForTheLocalClock) {
  // The second value is the last second a signed 32-bit time can hold and the third lies beyond
  // it, so both the stamp and the saved work time need 64 bits.
  for (double utc : {1767225600.0, 2147483647.0, 2208988800.0 /* 2040 */}) {
    SCOPED_TRACE(utc);
    DataWorld w;
    w.clock.Set(utc);
    w.prefs.SetString("PlayerData", R"({"Name":"小明","WorkTime":"2147483000"})");
    w.Boot();
    EXPECT_EQ(w.save->DateTimeToStamp(w.clock.LocalSeconds()), w.clock.UtcSeconds());
    w.save->SavePlayerWorkTime();
    // The later of the two times wins: for the first clock the stored 2147483000 stays, for the
    // other two the clock's own time replaces it.
    EXPECT_EQ(w.save->Player_Data.WorkTime, std::to_string(std::max<int64_t>(2147483000, w.clock.UtcSeconds())));
  }
}

TEST(LocalDataControl, FocusAndQuitWriteWhatTheSceneNeeds) {
  struct Case {
    const char* scene;
    std::function<void(Runtime&)> notify;
    bool crowdWritten;
    bool workTimeMoved;
    int settled;
  };
  // Losing focus and quitting both save the player in either scene, but the crowd and the work
  // time belong to the work floor. Regaining focus there saves nothing and asks the work clock to
  // settle once.
  const Case cases[] = {
      {"Main", [](Runtime& r) { r.Focus(false); }, false, false, 0},
      {"Main", [](Runtime& r) { r.Quit(); }, false, false, 0},
      {"Work", [](Runtime& r) { r.Focus(false); }, true, true, 0},
      {"Work", [](Runtime& r) { r.Quit(); }, true, true, 0},
      {"Work", [](Runtime& r) { r.Focus(true); }, false, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    DataWorld w;
    w.prefs.SetString("PlayerData", R"({"Name":"小明","WorkTime":"1767225600"})");
    w.Boot();
    w.Go(c.scene);
    // The floor exists in "Work" alone, because that scene's builder creates it; in "Main" the
    // pointer stays null.
    if (w.floor) w.floor->crowd = {{2, "0.5", "1.0", "0.0", 0}};
    w.clock.Advance(60);
    // Since 77 was never written, finding it in the store proves that the notification saved the
    // player.
    w.save->Player_Data.Money = 77;  // changed in memory only
    c.notify(*w.rt);
    EXPECT_EQ(w.prefs.HasKey("TempGuestList"), c.crowdWritten);
    if (c.crowdWritten) {
      EXPECT_EQ(w.Stored("TempGuestList"), R"([{"Type":2,"Pos_X":"0.5","Pos_Y":"1.0","Pos_Z":"0.0","Stauts":0}])");
    }
    // The row that settles the work clock is also the one row that must not write.
    const bool playerWritten = c.settled == 0;
    EXPECT_EQ(w.Stored("PlayerData").find(R"("Money":77)") != std::string::npos, playerWritten);
    EXPECT_EQ(w.save->Player_Data.WorkTime, c.workTimeMoved ? "1767225660" : "1767225600");
    if (w.floor) {
      EXPECT_EQ(w.floor->settled, c.settled);
    }
  }
}

TEST(LocalDataControl, CleanTempGuestListClearsOnlyTheStore) {
  DataWorld w;
  w.prefs.SetString("PlayerData", R"({"Name":"小明"})");
  w.prefs.SetString("TempGuestList", R"([{"Type":1,"Pos_X":"0.0","Pos_Y":"0.0","Pos_Z":"0.0","Stauts":0}])");
  w.Boot();
  w.save->CleanTempGuestList();
  EXPECT_EQ(w.Stored("TempGuestList"), "");
  // The list already loaded is left as it was, so the present run can go on using it; the cleared
  // store takes effect at the next start.
  EXPECT_EQ(w.save->TempGuestList.size(), 1u);
  // An empty crowd on the next run.
  w.Restart();
  EXPECT_TRUE(w.save->TempGuestList.empty());
}

TEST(LocalDataControl, ResetDeletesTheStoreBeforeLoading) {
  DataWorld w;
  w.prefs.SetString("PlayerData", R"({"Name":"小明"})");
  w.prefs.SetInt("OneStoryOver", 2);
  w.isReset = true;
  w.Boot();
  // The store held a named player, so a first run here means that the deletion came before the
  // load, not after it.
  EXPECT_TRUE(w.save->IsFirst);
  EXPECT_FALSE(w.prefs.HasKey("OneStoryOver"));
}

}  // namespace
