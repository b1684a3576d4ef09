// The jump back: which chapter it opens, what it leaves in the save (all of it written in one
// store transaction), the two-step confirmation and its cancel, and a confirmation tapped twice.
#include <gtest/gtest.h>

#include "events/ChapterButton.h"
#include "platform/Log.h"
#include "story/StoryControl.h"
#include "tests/events/EventWorld.h"

namespace {
using EventW =
    EventWorld;  // not W: a batched build may compile this file with the story tests, whose W is StoryPlayerWorld

// A play-through that has just ended route A: every common chapter answered A, route A open.
void AfterRouteA(EventW& w) {
  w.ReachAllCommon();
  w.save->LocalGameCharacterData_Arr[1].IsOpen = true;
  for (int k = 0; k < 3; ++k) w.Saved(1, k, 1, 1);
  w.Saved(2, 0, 2, 1);  // an answer left on route B by an earlier play-through
  PlayerData& p = w.save->Player_Data;
  p.CharacherIndex = 1;
  p.StoryIndex = 2;
  p.Chapter = 10;
  p.IsEnd = 1;
  p.CharacherOver = 3;
  w.save->SavePlayerData();
  w.save->SaveCharacherScore();
}

void PickAll(EventW& w, const std::string& answers) {
  for (size_t k = 0; k < answers.size(); ++k) w.Pick(static_cast<int>(k), answers[k]);
}

void Confirm(EventW& w) {
  w.Yes();  // first text
  w.Yes();  // second text: carried out
  w.Frame();
}

int Select(const LocalGameCharacherData& r, int k) { return r.LocalEventData_List.at(k).SelectStatus; }

struct JumpCase {
  const char* name;
  std::string picks;  // answers for chapters 0, 1, ...
  int title;          // -1: the jump control, else the title touched
  int route, chapter, storyIndex;
  std::array<int, 4> scores;  // records 0..3 after the jump (route D's is never scored here)
  std::vector<int> commonSelects;
};

class EventJump : public ::testing::TestWithParam<JumpCase> {};

TEST_P(EventJump, OpensTheTargetAndLeavesTheSaveAsItsPicksSay) {
  const JumpCase& c = GetParam();
  EventW w;
  AfterRouteA(w);
  w.Open();
  w.Edit(true);
  PickAll(w, c.picks);
  if (c.title < 0)
    w.Press("EventJump_Button");
  else
    w.Node(c.title)->Chapter_Button->OnClick();
  ASSERT_TRUE(w.DialogShown());
  EXPECT_EQ(w.DialogText(), CharacterEventControl::kFirstText);
  w.Yes();
  EXPECT_EQ(w.DialogText(), "金錢跟業績會被繼承，但當前紀錄不會保存喔!");
  w.Yes();
  w.Frame();

  EXPECT_EQ(w.rt->sceneName(), "Story");
  const StoryPlayerData& s = w.select->StoryPlayer_Data;
  EXPECT_EQ(s.Character_Index, c.route);
  EXPECT_EQ(s.Chapter, c.chapter);
  const PlayerData& p = w.save->Player_Data;
  EXPECT_EQ(p.CharacherIndex, c.route);
  EXPECT_EQ(p.StoryIndex, c.storyIndex);
  EXPECT_EQ(p.IsEnd, 0);
  EXPECT_EQ(p.CharacherOver, 0);
  EXPECT_EQ(p.Money, 4321);
  EXPECT_EQ(p.Achievement, 87);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.save->LocalGameCharacterData_Arr[i].Socre, c.scores[i]) << "record " << i;
  for (int k = 0; k < 8; ++k) EXPECT_EQ(Select(w.save->LocalGameCharacterData_Arr[0], k), c.commonSelects[k]) << k;
  for (int r = 1; r <= 3; ++r)
    for (const auto& e : w.save->LocalGameCharacterData_Arr[r].LocalEventData_List) EXPECT_EQ(e.SelectStatus, 0);
  EXPECT_EQ(w.save->LocalGameCharacterData_Arr[1].LocalEventData_List[0].OpenStatus, 1);  // open states stay

  // What the store holds is exactly what the game holds: a kill now loads the state after the jump.
  EXPECT_EQ(JsonCodec::ToText(w.Stored()), JsonCodec::ToText(p));
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(JsonCodec::ToText(w.StoredRecord(i)), JsonCodec::ToText(w.save->LocalGameCharacterData_Arr[i])) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventJump,
    ::testing::Values(
        JumpCase{"NoPicks", "", -1, 0, 0, -1, {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
        // A on chapters 0..4: 蘅音 3 (0, 2, 4), 汐瑤 1 (3), 晴嵐 1 (1).
        JumpCase{"FivePicks", "AAAAA", -1, 0, 5, 4, {0, 3, 1, 1}, {1, 1, 1, 1, 1, 0, 0, 0}},
        // 蘅音 3, 汐瑤 2, 晴嵐 3: a tie at the top leads to route D, scores zeroed after the choice.
        JumpCase{"EightPicksWithATie", "AAAABBAA", -1, 4, 15, -1, {0, 0, 0, 0}, {1, 1, 1, 1, 2, 2, 1, 1}},
        // Up to chapter 2: 蘅音 2, 汐瑤 1 gives route A although all eight picks would give route B.
        JumpCase{"EarlierTitleAfterEightPicks", "ABAABBBA", 2, 1, 8, -1, {0, 0, 0, 0}, {1, 2, 1, 1, 1, 1, 1, 1}},
        // Picks on 0..5, title 2: only 0..2 count, the story still opens chapter 6.
        JumpCase{"EarlierTitleAfterSixPicks", "BBBBBB", 2, 0, 6, 5, {0, 0, 2, 1}, {2, 2, 2, 1, 1, 1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EventJumpStory, TheStoryRecordsTheTargetChaptersChoice) {
  // Whatever the play-through's last position was, the chapter played is the one the choice is saved under.
  struct Case {
    std::string picks;
    int route, selectEventIndex;
  };
  for (const Case& c : {Case{"AAAAA", 0, 5}, Case{"AAAAAAAA", 1, 0}, Case{"", 0, 0}}) {
    EventW w;
    AfterRouteA(w);
    w.Open();
    w.Edit(true);
    PickAll(w, c.picks);
    w.Press("EventJump_Button");
    Confirm(w);
    EXPECT_EQ(w.select->StoryPlayer_Data.Character_Index, c.route) << c.picks;
    EXPECT_EQ(w.select->StoryPlayer_Data.SelectEventIndex, c.selectEventIndex) << c.picks;
    EXPECT_EQ(w.select->StoryPlayer_Data.Story_Index, c.route == 0 ? static_cast<int>(c.picks.size()) : 0);
  }
}

TEST(EventJumpConfirm, CancelAtTheSecondTextChangesNothing) {
  EventW w;
  AfterRouteA(w);
  w.Open();
  w.Edit(true);
  PickAll(w, "BBBBB");
  const auto stored = w.prefs.values;
  const std::string player = JsonCodec::ToText(w.save->Player_Data);
  w.Press("EventJump_Button");
  w.Yes();
  w.No();
  w.Frame();
  EXPECT_FALSE(w.DialogShown());
  EXPECT_FALSE(w.pages->Chapter_Class.has_value());
  EXPECT_EQ(w.rt->sceneName(), "Main");
  EXPECT_EQ(JsonCodec::ToText(w.save->Player_Data), player);
  EXPECT_EQ(w.prefs.values.size(), stored.size());
  for (const auto& [key, value] : stored) EXPECT_EQ(w.prefs.GetString(key), value.s) << key;
  EXPECT_EQ(w.Page(0)->SelectEvent_List.size(), 5u);  // the page keeps its picks
  // A new request after a cancel starts from the first text again.
  w.Press("EventJump_Button");
  EXPECT_EQ(w.DialogText(), CharacterEventControl::kFirstText);
}

TEST(EventJumpConfirm, ViewModeTitlesOnlyLog) {
  EventW w;
  w.ReachAllCommon();
  w.Open();
  w.Node(3)->Chapter_Button->OnClick();
  EXPECT_FALSE(w.DialogShown());
  EXPECT_TRUE(Log::Contains("目前是預覽模式唷:False"));
}

TEST(EventJumpConfirm, ASecondRequestWhileAskingReplacesTheTarget) {
  EventW w;
  w.ReachAllCommon();
  w.Open();
  w.Edit(true);
  PickAll(w, "AAA");
  w.Node(1)->Chapter_Button->OnClick();
  w.Node(2)->Chapter_Button->OnClick();
  ASSERT_TRUE(w.pages->Chapter_Class.has_value());
  EXPECT_EQ(w.pages->Chapter_Class->Index, 2);
  EXPECT_EQ(w.Dialog()->SelectA->onClick.Count(), 1u);  // one listener, not one per request
}

TEST(EventJumpConfirm, AConfirmationTappedTwiceJumpsOnce) {
  EventW w;
  AfterRouteA(w);
  w.Saved(0, 0, 1, 1);
  w.Open();
  w.Edit(true);
  PickAll(w, "BA");
  w.Press("EventJump_Button");
  w.Yes();
  w.Yes();
  // The same frame: the second tap of a double tap, another request, the action called again.
  w.Yes();
  w.pages->EventClickAction_C();
  w.Press("EventJump_Button");
  EXPECT_FALSE(w.DialogShown());
  w.Frame();
  EXPECT_EQ(w.rt->sceneName(), "Story");
  // Replayed once, the changed answer is marked as changed (twice would have marked it as kept).
  EXPECT_EQ(w.save->LocalGameCharacterData_Arr[0].LocalEventData_List[0].SelectStatus, 2);
  EXPECT_EQ(w.save->LocalGameCharacterData_Arr[0].LocalEventData_List[0].OpenStatus, 2);
}

TEST(EventJumpConfirm, AStoreThatRefusesTheWriteLeavesEverythingAsItWas) {
  EventW w;
  AfterRouteA(w);
  w.Open();
  w.Edit(true);
  PickAll(w, "AAAAA");
  const std::string player = JsonCodec::ToText(w.save->Player_Data);
  const std::string common = JsonCodec::ToText(w.save->LocalGameCharacterData_Arr[0]);
  w.prefs.failWrites = true;
  w.Press("EventJump_Button");
  Confirm(w);
  w.prefs.failWrites = false;
  EXPECT_EQ(w.rt->sceneName(), "Main");
  EXPECT_EQ(JsonCodec::ToText(w.save->Player_Data), player);
  EXPECT_EQ(JsonCodec::ToText(w.save->LocalGameCharacterData_Arr[0]), common);
  EXPECT_EQ(JsonCodec::ToText(w.Stored()), player);
  EXPECT_TRUE(Log::Contains("時光回溯沒有完成"));
}
}  // namespace

namespace {
TEST(EventJumpConfirm, TheJumpGivesUpAChapterPaidForUnlessTheStoreRefusesIt) {
  for (bool refused : {false, true}) {
    EventW w;
    AfterRouteA(w);
    StoryPlayerData ending;  // route A's ending, bought and never finished
    ending.Character_Index = 1;
    ending.Story_Index = 3;
    ending.Chapter = 18;
    w.save->SavePaidStory(ending);
    const std::string paid = w.prefs.GetString("PaidStory");
    ASSERT_FALSE(paid.empty());
    w.Open();
    w.Edit(true);
    PickAll(w, "AAAAA");
    w.prefs.failWrites = refused;
    w.Press("EventJump_Button");
    Confirm(w);
    w.prefs.failWrites = false;
    EXPECT_EQ(w.prefs.GetString("PaidStory"), refused ? paid : "") << refused;
    EXPECT_EQ(w.save->PaidStory.has_value(), refused) << refused;
  }
}
}  // namespace
