// The reader's rollback on the real story scene: stepping back through this visit's lines, undoing a
// pick, the backlog's lines as ways back, the wheel; and what a rollback never touches.
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "story/StoryAuto.h"
#include "story/StoryPlayer.h"
#include "tests/story/StoryPlayerWorld.h"

namespace {
using W = StoryPlayerWorld;

// Opens the choice page on the current choice line and picks one side.
void Pick(W& w, const std::string& side) {
  if (!w.Reader()->Typed()) w.Reader()->Skip();
  w.Reader()->Skip();
  w.Frame();
  w.Touch(side);
}
// The times an effect clip was played (button clicks are effects too).
size_t Played(W& w, const std::string& clip) {
  size_t n = 0;
  for (const auto& e : w.audio.effects) n += e.first == clip ? 1 : 0;
  return n;
}
std::string Stored(W& w, const std::string& key) { return w.prefs.GetString(key); }

// 0 narration; 1 the choice (A scores route B by 2 and jumps to 4, B scores route C by 3 and
// jumps to 2); 2 and 3 the B side; 4 and 5 the A side; 6 the end.
std::vector<StoryDataClass> ChoiceChapter() {
  std::vector<StoryDataClass> l{W::Say("開門了。"),
                                W::Choice(4, 2, 1, 2),
                                W::Say("B 的第一句"),
                                W::Say("B 的第二句"),
                                W::Say("A 的第一句"),
                                W::Say("A 的第二句"),
                                W::End()};
  l[1].beauB = 2;
  l[1].PointB = 3;
  return l;
}

TEST(StoryRollback, BackOverAChoiceThenTheOtherAnswerStoresWhatAnsweringItDirectlyStores) {
  // Answering B directly.
  W direct;
  direct.OpenReader(direct.OwnChapter(ChoiceChapter()));
  direct.ReadOn();
  Pick(direct, "Select_B");
  ASSERT_EQ(direct.Reader()->Index, 2);

  // Answering A, rolling back over it, answering B.
  W w;
  w.OpenReader(w.OwnChapter(ChoiceChapter()));
  w.save->Player_Data.Money = 1234;
  w.save->SavePlayerData();
  w.save->SavePaidStory(w.select->StoryPlayer_Data);
  w.ReadOn();
  Pick(w, "Select_A");
  ASSERT_EQ(w.Reader()->Index, 4);
  ASSERT_EQ(w.save->LocalGameCharacterData_Arr[2].Socre, 2) << "route B scored by the pick";
  w.ReadOn();
  ASSERT_EQ(w.Reader()->Index, 5);
  const std::string player = Stored(w, "PlayerData"), paid = Stored(w, "PaidStory");
  const std::string read = Stored(w, "StoryReadLines");

  w.Touch("StoryBack_Button");
  EXPECT_EQ(w.Reader()->Index, 4);
  EXPECT_EQ(w.save->LocalGameCharacterData_Arr[2].Socre, 2) << "still after the pick";
  const int writesBefore = w.prefs.writes;
  w.Touch("StoryBack_Button");
  EXPECT_EQ(w.Reader()->Index, 1) << "the line shown before, not the one numbered before";
  EXPECT_EQ(w.prefs.writes - writesBefore, 1) << "both records put back in one write";
  EXPECT_EQ(w.save->LocalGameCharacterData_Arr[2].Socre, 0);
  EXPECT_EQ(w.save->LocalGameCharacterData_Arr[0].LocalEventData_List[0].OpenStatus, 0);
  EXPECT_TRUE(w.Reader()->Typed()) << "shown whole";
  EXPECT_EQ(w.Reader()->Dialog_Txt->text, "要怎麼辦？");

  Pick(w, "Select_B");
  ASSERT_EQ(w.Reader()->Index, 2);
  for (int r = 0; r < LocalDataControl::kCharacterCount; ++r)
    EXPECT_EQ(Stored(w, LocalDataControl::CharacterKey(r)), Stored(direct, LocalDataControl::CharacterKey(r)))
        << "record " << r;
  EXPECT_EQ(w.save->LocalGameCharacterData_Arr[3].Socre, 3);
  // Money, the paid chapter and the lines read are the rollback's to leave alone.
  EXPECT_EQ(Stored(w, "PlayerData"), player);
  EXPECT_EQ(w.save->Player_Data.Money, 1234);
  EXPECT_EQ(Stored(w, "PaidStory"), paid);
  EXPECT_NE(paid, "");
  EXPECT_EQ(Stored(w, "StoryReadLines"), read) << "read lines stay read";
  EXPECT_TRUE(
      w.save->Read_Lines.IsRead(w.library->ChapterFile(&w.library->Common_StoryData_List.at(0).StoryData_List), 4));
}

TEST(StoryRollback, ShowsTheLineAsItWasWithoutItsSoundOrShake) {
  W w;
  std::vector<StoryDataClass> l(4);
  l[0] = W::Say("街上。", "阿星");
  l[0].background = "Street";
  l[0].picture = "HengYin";
  l[0].pictureNo = 1;
  l[0].BGM = "BGM_01";
  l[0].SE = "Wind";
  l[0].action = 0;
  l[0].view = "—— 霧港 ——";
  l[1] = W::Say("店裡。");
  l[1].name = "-1";
  l[1].background = "Shop_Day";
  l[1].picture = "-1";
  l[1].BGM = "BGM_03";
  l[1].SE = "Bell";
  l[1].view = "n";
  l[2] = W::Say("又一句。");
  l[3] = W::End();
  w.OpenReader(w.OwnChapter(l));
  w.Seconds(1);
  const auto streetBackground = w.Reader()->Background->sprite;
  ASSERT_NE(streetBackground, nullptr);
  w.ReadOn();
  w.ReadOn();
  w.Seconds(2);
  ASSERT_EQ(w.Reader()->Index, 2);
  ASSERT_EQ(w.audio.music, "BGM_03");
  ASSERT_EQ(Played(w, "Wind"), 1u);
  ASSERT_EQ(Played(w, "Bell"), 1u);
  GameObject* screen = w.rt->FindObject("Screen");

  w.Touch("StoryBack_Button");
  EXPECT_EQ(w.Reader()->Index, 1);
  w.Touch("StoryBack_Button");
  ASSERT_EQ(w.Reader()->Index, 0);
  EXPECT_EQ(w.Reader()->Dialog_Txt->text, "街上。");
  EXPECT_EQ(w.Reader()->Name_Txt->text, "阿星");
  EXPECT_EQ(w.Reader()->Background->sprite->name, streetBackground->name);
  EXPECT_TRUE(w.Reader()->Character->gameObject()->activeSelf());
  EXPECT_TRUE(w.Reader()->Expression->gameObject()->activeSelf());
  EXPECT_TRUE(w.Reader()->View_obj->activeSelf());
  EXPECT_EQ(w.Reader()->View_Txt->text, "—— 霧港 ——");
  for (int i = 0; i < 10; ++i) {
    w.Frame();
    EXPECT_FLOAT_EQ(screen->localPosition.x, 0) << "the shake is not played again";
  }
  w.Seconds(2);
  EXPECT_EQ(w.audio.music, "BGM_01") << "the line's music comes back";
  EXPECT_EQ(Played(w, "Wind"), 1u) << "its sound effect is not played again";
  EXPECT_EQ(Played(w, "Bell"), 1u);
  EXPECT_FALSE(w.Reader()->StepBack()) << "the visit's first line is as far as it goes";
  // Reading on from there plays the next line as ever, sound and all.
  w.ReadOn();
  EXPECT_EQ(w.Reader()->Index, 1);
  EXPECT_EQ(Played(w, "Bell"), 2u);
}

TEST(StoryRollback, APickWhoseJumpEndedTheChapterCannotBeUndone) {
  W w;
  std::vector<StoryDataClass> l{W::Say("最後一個問題。"), W::Choice(2, 2, 0, 5), W::End()};
  w.OpenReader(w.OwnChapter(l));
  w.ReadOn();
  w.Reader()->Skip();
  w.Reader()->Skip();
  w.Frame();
  // The pick's own touch, and a step back before the home page replaces the scene.
  GameObject* a = w.rt->FindObject("Select_A");
  ASSERT_NE(a, nullptr);
  Rect r = a->GetComponent<RectTransform>()->WorldRect();
  w.Tap({r.x + r.w / 2, r.y + r.h / 2});
  StoryPlayer* player = w.Reader();
  EXPECT_FALSE(player->enabled()) << "the chapter ended";
  EXPECT_FALSE(player->StepBack());
  w.rt->input.wheelUps += 1;
  w.Frames(3);
  EXPECT_EQ(w.rt->sceneName(), "Main");
  EXPECT_EQ(w.save->LocalGameCharacterData_Arr[1].Socre, 5) << "the pick stands";
  EXPECT_EQ(w.save->LocalGameCharacterData_Arr[0].LocalEventData_List[0].SelectStatus, 1);
  EXPECT_EQ(w.save->LocalGameCharacterData_Arr[0].LocalStoryData_List[0].Status, 1);
}

TEST(StoryRollback, ABacklogLineTakesTheStoryBackThereAndTheWheelStepsBack) {
  W w;
  std::vector<StoryDataClass> l;
  for (int i = 0; i < 8; ++i) l.push_back(W::Say("第" + std::to_string(i) + "句"));
  l.push_back(W::End());
  w.OpenReader(w.OwnChapter(l));
  for (int i = 0; i < 6; ++i) w.ReadOn();
  ASSERT_EQ(w.Reader()->Index, 6);
  w.Touch("StoryLog_Button");
  ASSERT_NE(w.rt->FindObject("StoryLog_Entry_2"), nullptr);
  w.Touch("StoryLog_Entry_2");
  EXPECT_EQ(w.rt->FindObject("StoryLog_Page"), nullptr) << "the page closes";
  EXPECT_EQ(w.Reader()->Index, 2);
  EXPECT_EQ(w.Reader()->Dialog_Txt->text, "第2句");
  EXPECT_EQ(w.Reader()->Backlog.lines().size(), 3u) << "the lines after it are gone from the backlog";

  // The auto mode stops; a notch of the wheel steps back one line, two notches two.
  w.Touch("StoryAuto_Button");
  ASSERT_TRUE(w.rt->FindObject("StoryAuto_Button")->FindChild("Lit")->activeSelf());
  w.rt->input.wheelUps += 1;
  w.Frame();
  EXPECT_EQ(w.Reader()->Index, 1);
  EXPECT_FALSE(w.rt->FindObject("StoryAuto_Button")->FindChild("Lit")->activeSelf());
  w.rt->input.wheelUps += 2;
  w.Frame();
  EXPECT_EQ(w.Reader()->Index, 0);
  w.ReadOn();
  EXPECT_EQ(w.Reader()->Index, 1) << "and reading on goes forward from there";
}

TEST(StoryRollback, BackThroughALoopFollowsTheLinesAsShown) {
  W w;
  // 0, the choice 1 (B jumps back to 0), then A goes to 2.
  std::vector<StoryDataClass> l{W::Say("問一次。"), W::Choice(2, 0), W::Say("好。"), W::End()};
  w.OpenReader(w.OwnChapter(l));
  w.ReadOn();
  Pick(w, "Select_B");
  ASSERT_EQ(w.Reader()->Index, 0);
  w.ReadOn();
  Pick(w, "Select_A");
  ASSERT_EQ(w.Reader()->Index, 2);
  const int expected[] = {1, 0, 1, 0};
  for (int line : expected) {
    ASSERT_TRUE(w.Reader()->StepBack());
    EXPECT_EQ(w.Reader()->Index, line);
  }
  EXPECT_FALSE(w.Reader()->StepBack());
  EXPECT_EQ(w.save->LocalGameCharacterData_Arr[0].LocalEventData_List[0].SelectStatus, 0)
      << "both picks undone, back to before the first";
}
}  // namespace
