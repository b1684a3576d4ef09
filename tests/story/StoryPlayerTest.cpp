// The story player on the real story scene: typing, advancing, choices, jumps and the end line.
#include <gtest/gtest.h>

#include "platform/Image.h"
#include "platform/Text.h"
#include "story/CharacterFade.h"
#include "story/StoryPlayer.h"
#include "story/StorySelectControl.h"
#include "tests/story/StoryPlayerWorld.h"

namespace {
using W = StoryPlayerWorld;

StoryPlayer* Player(W& w) { return w.rt->Find<StoryPlayer>(); }
std::string Shown(W& w) { return Player(w)->Dialog_Txt->text; }
bool PageOpen(W& w) { return w.rt->FindObject("SelectPage") != nullptr; }

TEST(StoryPlayerTyping, EachStepAddsOneWholeCharacter) {
  const struct Case {
    const char* line;
    std::vector<std::string> steps;
  } cases[] = {
      // 嗨 + three name characters + ！ = two steps more than the line's own three characters.
      {"嗨@！", {"嗨", "嗨阿", "嗨阿明", "嗨阿明星", "嗨阿明星！"}},
      // A family joined by zero-width joiners and a flag's two letters are one character each.
      {"👨\u200d👩\u200d👧🇹🇼好", {"👨\u200d👩\u200d👧", "👨\u200d👩\u200d👧🇹🇼", "👨\u200d👩\u200d👧🇹🇼好"}},
  };
  for (const Case& c : cases) {
    W w;
    std::vector<StoryDataClass> lines{W::Say(c.line), W::End()};
    w.Play(lines);
    EXPECT_EQ(Player(w)->TargetLength(), static_cast<int>(c.steps.size())) << c.line;
    std::vector<std::string> seen;
    for (int i = 0; i < 40 && seen.size() < c.steps.size(); ++i) {
      w.Frame();
      if (!Shown(w).empty() && (seen.empty() || seen.back() != Shown(w))) seen.push_back(Shown(w));
    }
    EXPECT_EQ(seen, c.steps) << c.line;
  }
}

TEST(StoryPlayerTyping, TheDialogIsLaidOutAsTheWholeLineWhileItTypes) {
  W w;
  std::vector<StoryDataClass> lines{W::Say("Hello Starshop friends, welcome back"), W::Say("二"), W::End()};
  w.Play(lines);
  Text* dialog = Player(w)->Dialog_Txt;
  for (int i = 0; i < 10; ++i) {
    w.Frame();
    EXPECT_EQ(dialog->typingWhole, Player(w)->Target_Str);
    EXPECT_EQ(Player(w)->Target_Str.compare(0, dialog->text.size(), dialog->text), 0) << dialog->text;
  }
  EXPECT_LT(dialog->text.size(), dialog->typingWhole.size()) << "still typing";
  Player(w)->Skip();
  Player(w)->Skip();
  EXPECT_EQ(dialog->typingWhole, "二") << "the next line's whole";
}

TEST(StoryPlayerTyping, FirstLineWithoutTextShowsTheMarkerAtOnce) {
  W w;
  std::vector<StoryDataClass> lines{W::Say("n"), W::End()};
  w.Play(lines);
  w.Frames(3);  // 0.05 s at 60 frames per second
  EXPECT_NE(w.rt->FindObject("NextPoint"), nullptr);
  EXPECT_EQ(Shown(w), "");
}

TEST(StoryPlayerAdvance, FirstAdvanceCompletesSecondMovesOn) {
  W w;
  std::vector<StoryDataClass> lines{W::Say("第一句話很長"), W::Say("第二句"), W::End()};
  w.Play(lines);
  w.Frame();
  Player(w)->Skip();
  EXPECT_EQ(Shown(w), "第一句話很長");
  EXPECT_EQ(Player(w)->Index, 0);
  Player(w)->Skip();
  EXPECT_EQ(Player(w)->Index, 1);
}

TEST(StoryPlayerAdvance, ChoiceLineReopensThePageAndNeverSkipsIt) {
  W w;
  std::vector<StoryDataClass> lines{W::Choice(2, 2), W::Say("不會到這裡"), W::Say("選完了"), W::End()};
  w.Play(lines);
  Player(w)->Skip();  // completes the text
  EXPECT_FALSE(PageOpen(w));
  for (int i = 0; i < 3; ++i) {
    Player(w)->Skip();
    EXPECT_TRUE(PageOpen(w));
    EXPECT_EQ(Player(w)->Index, 0);
  }
  EXPECT_EQ(w.rt->FindObject("Select_A")->GetComponentInChildren<Text>()->text, "好");
  EXPECT_EQ(w.rt->FindObject("Select_B")->GetComponentInChildren<Text>()->text, "不要");
}

// A jump back to an earlier line plays the loop again; a jump to the choice's own line could never
// finish, so it goes on to the next line (logged).
TEST(StoryPlayerChoice, JumpBackwardsPlaysTheLoopAgainAndAJumpToItselfGoesOn) {
  struct Case {
    int jumpA, index;
    const char* shown;
    bool logged;
  } cases[] = {{0, 0, "開頭", false}, {1, 2, "往下", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jumpA);
    W w;
    std::vector<StoryDataClass> lines{W::Say("開頭"), W::Choice(c.jumpA, 2), W::Say("往下"), W::End()};
    w.Play(lines);
    Player(w)->StoryJumpTo(1);
    StorySelectControl* page = Player(w)->StorySelect_Control;
    page->ShowSelectPage(lines[1]);
    page->ClickSelect(*page->Select_A);
    EXPECT_EQ(Player(w)->Index, c.index);
    EXPECT_EQ(Player(w)->Target_Str, c.shown);
    EXPECT_FALSE(PageOpen(w));
    EXPECT_EQ(Log::Contains("選項跳回同一行"), c.logged);
  }
}

// Route A's last chapter asks a choice whose answer jumps to the end line: the chapter (and the
// ending, from the score so far) is saved before the pick adds its point.
TEST(StoryPlayerChoice, JumpToTheEndLineDecidesTheEndingBeforeThePoint) {
  W w;
  w.save->Player_Data.CharacherIndex = 1;
  const int last = static_cast<int>(w.library->CharacterA_StoryData_List.size()) - 1;
  std::vector<StoryDataClass> lines{W::Choice(1, 1, 0, 1), W::End()};
  lines[0].Chapter = 10;
  w.Play(lines, 1, last);
  auto* page = Player(w)->StorySelect_Control;
  page->ShowSelectPage(lines[0]);
  page->ClickSelect(*page->Select_A);
  EXPECT_EQ(w.save->Player_Data.IsEnd, 2);  // score 0 at the end line: ending 2
  EXPECT_EQ(w.save->LocalGameCharacterData_Arr[1].Socre, 1);
  w.Frame();
  EXPECT_EQ(w.rt->sceneName(), "Main");
}

TEST(StoryPlayerEnd, AllRoutesStoryStoresTwoAndSavesNoChapter) {
  W w;
  w.select->SetAllOverStoryData();
  std::vector<StoryDataClass> lines{W::Say("大家都在"), W::End()};
  w.select->StoryPlayer_Data.Story_Data = &lines;
  w.rt->LoadScene("AllStory");
  w.Frame();
  const PlayerData before = w.save->Player_Data;
  Player(w)->Skip();
  Player(w)->Skip();
  EXPECT_EQ(w.prefs.GetInt("AllStoryOver"), 2);
  EXPECT_EQ(w.save->Player_Data.StoryIndex, before.StoryIndex);
  EXPECT_EQ(w.save->Player_Data.Chapter, before.Chapter);
  EXPECT_FALSE(Player(w)->enabled());
  w.rt->input.space = true;  // no effect while the home scene opens
  w.Frame();
  EXPECT_EQ(w.rt->sceneName(), "Main");
}

// Broken content: the player logs and goes on instead of reading past its lines.
TEST(StoryPlayerFaults, JumpPastTheLastLineEndsTheChapter) {
  W w;
  std::vector<StoryDataClass> lines{W::Choice(7, 7), W::End()};
  w.Play(lines, 0, 0);
  auto* page = Player(w)->StorySelect_Control;
  page->ShowSelectPage(lines[0]);
  page->ClickSelect(*page->Select_A);
  EXPECT_TRUE(Log::Contains("劇情第 7 行不存在（共 2 行）"));
  EXPECT_EQ(w.save->Player_Data.StoryIndex, 0);  // saved as finished, so play goes on
  w.Frame();
  EXPECT_EQ(w.rt->sceneName(), "Main");
}

TEST(StoryPlayerFaults, ExpressionBeforeAnyPictureIsLoggedAndCleared) {
  W w;
  std::vector<StoryDataClass> lines{W::Say("臉呢？"), W::End()};
  lines[0].pictureNo = 2;
  w.Play(lines);
  EXPECT_TRUE(Log::Contains("表情 2 沒有對應的人物圖"));
  EXPECT_EQ(Player(w)->Expression->sprite, nullptr);
}

TEST(StoryPlayerFaults, EmptyChapterGoesHomeWithoutSaving) {
  W w;
  std::vector<StoryDataClass> none;
  w.Play(none);
  w.Frame();
  EXPECT_EQ(w.rt->sceneName(), "Main");
  EXPECT_EQ(w.save->Player_Data.StoryIndex, -1);
}

TEST(StoryPlayerStage, HiddenCharacterStillShowsItsExpression) {
  W w;
  std::vector<StoryDataClass> lines{W::Say("出現"), W::Say("消失"), W::End()};
  lines[0].picture = "HengYin";
  lines[1].picture = "-1";
  lines[1].pictureNo = 2;
  w.Play(lines);
  Player(w)->Skip();
  Player(w)->Skip();
  EXPECT_FALSE(Player(w)->Character->gameObject()->activeSelf());
  ASSERT_NE(Player(w)->Expression->sprite, nullptr);
  EXPECT_EQ(Player(w)->Expression->sprite->name, "HengYin_2");
  EXPECT_TRUE(Player(w)->Expression->gameObject()->activeSelf());
}

TEST(StoryPlayerStage, NameRulesAndDimming) {
  struct Case {
    std::string name, shown;
    bool dimmed;
  };
  // Each row is played after "【@】" has dimmed the pictures.
  const std::vector<Case> cases{
      {"-1", "", true}, {"【真．@】", "【真.阿明星】", true}, {"蘅音", "蘅音", false}, {"n", "【阿明星】", true}};
  for (const Case& c : cases) {
    W w;
    std::vector<StoryDataClass> lines{W::Say("我", "【@】"), W::Say("…", c.name), W::End()};
    lines[0].picture = "HengYin";
    w.Play(lines);
    EXPECT_EQ(Player(w)->Name_Txt->text, "【阿明星】");
    Player(w)->Skip();
    Player(w)->Skip();
    EXPECT_EQ(Player(w)->Name_Txt->text, c.shown) << c.name;
    EXPECT_EQ(Player(w)->Character->color == CharacterFade::kDimmed, c.dimmed) << c.name;
  }
}

TEST(StoryPlayerStage, CaptionShowsWithThemeOneAndHidesWithThemeZero) {
  W w;
  std::vector<StoryDataClass> lines{W::Say("一"), W::Say("二"), W::Say("三"), W::End()};
  lines[0].view = "—— 霧港 ——";
  lines[1].view = "-1";
  lines[2].view = "n";
  w.Play(lines);
  Image* night = w.rt->FindObject("Dialog_View")->GetComponent<Image>();
  EXPECT_TRUE(Player(w)->View_obj->activeSelf());
  EXPECT_EQ(Player(w)->View_Txt->text, "—— 霧港 ——");
  EXPECT_EQ(night->color.a, 1);
  Player(w)->Skip();
  Player(w)->Skip();
  EXPECT_TRUE(Player(w)->View_obj->activeSelf());
  Player(w)->Skip();
  Player(w)->Skip();
  EXPECT_FALSE(Player(w)->View_obj->activeSelf());
  EXPECT_EQ(night->color.a, 0);
}
}  // namespace
