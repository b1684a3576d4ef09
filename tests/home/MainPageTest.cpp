// The home page on the real "Main" scene: the price dialog, the end-of-play-through messages, the
// story and play-again buttons, and the counters panel's progress.
#include <gtest/gtest.h>

#include "home/MainPageControl.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "story/StoryPlayer.h"
#include "tests/story/StoryPlayerWorld.h"

namespace {
using W = StoryPlayerWorld;

// Tests set the save and the stored flags before calling this, because the page chooses its
// messages and buttons as the scene opens.
void OpenMain(W& w) {
  w.rt->LoadScene("Main");
  w.Frame();
}
// Needs the dialog on screen: FindObject gives null for a hidden one and the result is used
// unchecked. Loops therefore ask SystemShown first.
std::string Message(W& w) {
  return w.rt->FindObject("SystemDialog")->FindDescendant("Dialog_Txt")->GetComponent<Text>()->text;
}
bool SystemShown(W& w) { return w.rt->FindObject("SystemDialog") != nullptr; }
// Invokes the listeners directly, then lets a frame pass so that the next message or the scene
// change can take effect.
void Confirm(W& w) {
  w.rt->FindObject("SystemDialog")->FindDescendant("SelectA")->GetComponent<Button>()->onClick.Invoke();
  w.Frame();
}

TEST(MainPagePrice, MoneyExactlyThePriceBuysAndLeavesZero) {
  W w;
  // Prepares the next chapter from the save. Its price has to be known before the money can be set
  // to match it.
  w.select->SetStoryData();
  const int price = w.select->StoryPlayer_Data.Price;
  w.save->Player_Data.Money = price;
  OpenMain(w);
  auto* page = w.rt->Find<MainPageControl>();
  page->ShowStory();
  auto* confirm = w.rt->FindObject("StoryPage")->FindDescendant("SelectA")->GetComponent<Button>();
  EXPECT_TRUE(confirm->interactable());
  EXPECT_EQ(w.rt->FindObject("StoryPage")->FindDescendant("Dialog_Txt")->GetComponent<Text>()->text,
            "確定要進入劇情嗎？\n消耗金錢" + std::to_string(price));
  confirm->onClick.Invoke();
  // The money is taken within the click itself, while the scene changes only with the next frame.
  EXPECT_EQ(w.save->Player_Data.Money, 0);
  w.Frame();
  EXPECT_EQ(w.rt->sceneName(), "Story");
}

TEST(MainPagePrice, TheDialogPopsInWithItsSound) {
  W w;
  OpenMain(w);
  // Forgets the sounds made while the scene opened, so the comparison sees the dialog's alone and
  // would also catch a sound played twice.
  w.audio.effects.clear();
  w.rt->Find<MainPageControl>()->ShowStory();
  EXPECT_EQ(w.audio.effects, (std::vector<std::pair<std::string, float>>{{"Popup", 2.f}}));
}

TEST(MainPagePrice, OneShortLeavesConfirmUnusable) {
  W w;
  w.select->SetStoryData();
  // The other side of the boundary: exactly the price buys, one less must not.
  w.save->Player_Data.Money = w.select->StoryPlayer_Data.Price - 1;
  OpenMain(w);
  w.rt->Find<MainPageControl>()->ShowStory();
  EXPECT_FALSE(w.rt->FindObject("StoryPage")->FindDescendant("SelectA")->GetComponent<Button>()->interactable());
}

TEST(MainPageMessages, FirstEndingShowsThreeMessagesOnce) {
  W w;
  w.save->Player_Data.CharacherOver = 2;
  w.prefs.SetInt("OneStoryOver", 1);
  OpenMain(w);
  // Moves from 2 to 3 as the page opens, before any message is confirmed, so reopening the page
  // does not start the messages again.
  EXPECT_EQ(w.save->Player_Data.CharacherOver, 3);
  std::vector<std::string> seen;
  // The limit of five ends the loop if the dialog never closes; the comparison below then fails
  // instead of the test hanging.
  while (SystemShown(w) && seen.size() < 5) {
    seen.push_back(Message(w));
    Confirm(w);
  }
  EXPECT_EQ(seen,
            (std::vector<std::string>{"恭喜你完成本輪遊戲", "時光回溯功能開啟\n 金錢獲得量兩倍", "旅行功能開啟"}));
  EXPECT_EQ(w.prefs.GetInt("OneStoryOver"), 2);
}

TEST(MainPageMessages, LaterEndingOnlyCongratulates) {
  W w;
  w.save->Player_Data.CharacherOver = 2;
  // 2 means the feature messages were already shown, so only the congratulation is left.
  w.prefs.SetInt("OneStoryOver", 2);
  OpenMain(w);
  EXPECT_EQ(Message(w), "恭喜你完成本輪遊戲");
  Confirm(w);
  EXPECT_FALSE(SystemShown(w));
}

TEST(MainPageMessages, AllOverLeadsIntoTheAllRoutesStory) {
  W w;
  w.save->Player_Data.CharacherOver = 2;
  w.prefs.SetInt("AllStoryOver", 1);
  OpenMain(w);
  EXPECT_EQ(Message(w), "恭喜你完成所有劇情");
  // Stays at 2, unlike after an ordinary ending, because the all-routes story comes first. The
  // step to 3 is made on the return from it, as the next test shows.
  EXPECT_EQ(w.save->Player_Data.CharacherOver, 2);
  Confirm(w);
  EXPECT_EQ(w.rt->sceneName(), "AllStory");
}

TEST(MainPageMessages, BackFromTheAllRoutesStoryShowsNothingAndOpensTheButtons) {
  W w;
  w.save->Player_Data.CharacherOver = 2;
  w.prefs.SetInt("AllStoryOver", 2);
  // Leaves the all-routes story as the prepared one, the state in which a player comes back from
  // it.
  w.select->SetAllOverStoryData();
  OpenMain(w);
  EXPECT_FALSE(SystemShown(w));
  EXPECT_EQ(w.save->Player_Data.CharacherOver, 3);
  EXPECT_NE(w.rt->FindObject("AllOver_Btn"), nullptr);
  EXPECT_NE(w.rt->FindObject("Cg_Illustrated_Btn"), nullptr);
}

TEST(MainPageButtons, StoryButtonGivesWayToPlayAgain) {
  for (int over : {0, 1, 2, 3}) {
    W w;
    w.save->Player_Data.CharacherOver = over;
    OpenMain(w);
    // The two buttons exclude each other: at 0 and 1 the story can go on, from 2 the play-through
    // is over and only playing again is offered.
    const bool open = over < 2;
    EXPECT_EQ(w.rt->FindObject("Story_Button")->GetComponent<Button>()->interactable(), open) << over;
    EXPECT_EQ(w.rt->FindObject("AgainBtn") != nullptr, !open) << over;
    EXPECT_EQ(w.rt->FindObject("AllOver_Btn"), nullptr) << over;
  }
}

TEST(MainPageCounters, ProgressFollowsTheStoryIndex) {
  struct Case {
    int storyIndex;
    std::string progress;
    float fill;
  };
  // The cases fit 25 points for each index: 2 gives 50/100 with the bar at 0.5, and 4 gives
  // 100/100. Both -1, before any chapter, and 5 show an empty bar.
  for (const Case& c : {Case{-1, "0/100", 0}, Case{4, "100/100", 1}, Case{5, "0/100", 0}, Case{2, "50/100", 0.5f}}) {
    W w;
    w.save->Player_Data.StoryIndex = c.storyIndex;
    OpenMain(w);
    w.Frame();
    EXPECT_EQ(w.rt->FindObject("Progress_txt")->GetComponent<Text>()->text, c.progress) << c.storyIndex;
    EXPECT_FLOAT_EQ(w.rt->FindObject("Progress_bar")->GetComponent<Image>()->fillAmount, c.fill) << c.storyIndex;
  }
  W w;
  OpenMain(w);
  w.Frame();
  EXPECT_EQ(w.rt->FindObject("Chapter_txt")->GetComponent<Text>()->text, "第 1 章");
}
}  // namespace

namespace {
// Reads the price dialog, which is a separate object from the SystemDialog that Message reads.
// ShowStory must have opened it.
std::string StoryMessage(W& w) {
  return w.rt->FindObject("StoryPage")->FindDescendant("Dialog_Txt")->GetComponent<Text>()->text;
}
Button* StoryConfirm(W& w) { return w.rt->FindObject("StoryPage")->FindDescendant("SelectA")->GetComponent<Button>(); }

// Reads the prepared chapter to its end line as a player would: every line advanced, choice A taken.
void ReadToTheEnd(W& w) {
  // A waiting choice is answered before anything else; otherwise the line is skipped. The frame
  // limit ends a chapter that never finishes without reporting it, so callers must check the scene
  // afterwards.
  for (int i = 0; i < 20000 && w.rt->sceneName() == "Story"; ++i) {
    if (GameObject* a = w.rt->FindObject("Select_A"))
      a->GetComponent<Button>()->OnClick();
    else if (auto* player = w.rt->Find<StoryPlayer>())
      player->Skip();
    w.Frame();
  }
  // Gives the way back up to 120 more frames, as leaving the story does not mean the home scene is
  // already there.
  for (int i = 0; i < 120 && w.rt->sceneName() != "Main"; ++i) w.Frame();
}

// Buys the next chapter from the home page with `spare` money left over; the story scene opens.
int Buy(W& w, int spare) {
  w.select->SetStoryData();
  const int price = w.select->StoryPlayer_Data.Price;
  w.save->Player_Data.Money = price + spare;
  // Stored before buying, so that a later Relaunch starts from this save and not from the new
  // player's.
  w.save->SavePlayerData();
  OpenMain(w);
  w.rt->Find<MainPageControl>()->ShowStory();
  StoryConfirm(w)->OnClick();
  w.Frame();
  return price;
}
}  // namespace

TEST(MainPageFreeReplay, AChapterPaidForAndKilledIsOfferedFreeUntilFinished) {
  W w;
  const int price = Buy(w, 7);
  // Guards the test's own premise: if the price were 7 or less, the money left could buy the
  // chapter again and the free offer would prove nothing.
  ASSERT_GT(price, 7);
  ASSERT_EQ(w.rt->sceneName(), "Story");
  w.Seconds(3);  // half way through the first lines
  // Relaunches without the quit call, as when the system kills the game. The payment and its
  // record must therefore have been stored at the purchase, not on leaving.
  w.Relaunch();
  EXPECT_EQ(w.save->Player_Data.Money, 7) << "the price was paid once";
  OpenMain(w);
  w.rt->Find<MainPageControl>()->ShowStory();
  EXPECT_EQ(StoryMessage(w), "確定要進入劇情嗎？\n消耗金錢0");
  EXPECT_TRUE(StoryConfirm(w)->interactable()) << "7 money buys nothing, yet the paid chapter opens";
  StoryConfirm(w)->OnClick();
  w.Frame();
  EXPECT_EQ(w.rt->sceneName(), "Story");
  EXPECT_EQ(w.save->Player_Data.Money, 7);

  // Quit half way again (the game is told this time), then read it through.
  w.rt->Find<LocalDataControl>()->OnApplicationQuit();
  w.Relaunch();
  OpenMain(w);
  w.rt->Find<MainPageControl>()->ShowStory();
  EXPECT_EQ(StoryMessage(w), "確定要進入劇情嗎？\n消耗金錢0");
  StoryConfirm(w)->OnClick();
  w.Frame();
  ReadToTheEnd(w);
  ASSERT_EQ(w.rt->sceneName(), "Main");
  // The first finished chapter takes the index to 0.
  EXPECT_EQ(w.save->Player_Data.StoryIndex, 0);
  EXPECT_EQ(w.prefs.GetString("PaidStory"), "") << "finishing it settles the debt";
  w.Relaunch();
  OpenMain(w);
  w.rt->Find<MainPageControl>()->ShowStory();
  // Read after the page has opened, since this test does not prepare the chapter itself after the
  // relaunch. It must be above 0, or a paid chapter could not be told from a free one.
  const int next = w.select->StoryPlayer_Data.Price;
  EXPECT_GT(next, 0);
  EXPECT_EQ(StoryMessage(w), "確定要進入劇情嗎？\n消耗金錢" + std::to_string(next)) << "the next chapter is paid for";
  EXPECT_EQ(w.save->Player_Data.Money, 7);
}

TEST(MainPageFreeReplay, PlayAgainClearsWhatWasPaid) {
  W w;
  Buy(w, 0);
  // Makes sure a record exists, so that finding it empty afterwards means something.
  ASSERT_FALSE(w.prefs.GetString("PaidStory").empty());
  w.Relaunch();
  w.save->ReplayGame();
  EXPECT_EQ(w.prefs.GetString("PaidStory"), "");
  // The copy in memory must go as well as the stored one, or the new play-through would still
  // offer a free chapter until the next start.
  EXPECT_FALSE(w.save->PaidStory.has_value());
}

TEST(MainPageFreeReplay, AnUnreadableRecordChargesAsUsualAndIsSetAside) {
  W w;
  // JSON cut off after a key, so it cannot be parsed. The game must go on with the normal price
  // and keep the text under a key of its own.
  w.prefs.SetString("PaidStory", "{\"Character_Index\":");
  w.Relaunch();
  OpenMain(w);
  w.rt->Find<MainPageControl>()->ShowStory();
  EXPECT_GT(w.select->StoryPlayer_Data.Price, 0);
  EXPECT_TRUE(w.prefs.HasKey("PaidStory.corrupt.1"));
}

TEST(MainPagePrice, TheDialogNamesTheChapterAndWhatIsMissing) {
  struct Case {
    int spare;  // money beyond the price
    std::string note;
  } cases[] = {{-1, "還差 1 金錢"}, {-250, "還差 250 金錢"}, {0, ""}, {5000, ""}};
  for (const Case& c : cases) {
    W w;
    w.select->SetStoryData();
    const int price = w.select->StoryPlayer_Data.Price;
    // Money cannot go below zero, so with a price under 250 the second case ends at 0 and lacks
    // the whole price instead of 250.
    w.save->Player_Data.Money = std::max(0, price + c.spare);
    OpenMain(w);
    w.rt->Find<MainPageControl>()->ShowStory();
    GameObject* page = w.rt->FindObject("StoryPage");
    EXPECT_EQ(StoryMessage(w), "確定要進入劇情嗎？\n消耗金錢" + std::to_string(price)) << "kept as it was";
    EXPECT_EQ(page->FindDescendant("StoryTitle_Txt")->GetComponent<Text>()->text, "「星仔雜貨店」")
        << "a new player's first chapter";
    // Worked out again from the money actually set, because of that floor. The note in the table
    // counts only where nothing is missing.
    const int missing = price - w.save->Player_Data.Money;
    EXPECT_EQ(page->FindDescendant("StoryNote_Txt")->GetComponent<Text>()->text,
              missing > 0 ? "還差 " + std::to_string(missing) + " 金錢" : c.note)
        << c.spare;
  }
  // A route's ending is named by its ending; a paid chapter says it is free.
  W w;
  w.save->Player_Data.CharacherIndex = 1;
  w.save->Player_Data.StoryIndex = 1;
  w.save->Player_Data.IsEnd = 1;
  w.save->Player_Data.CharacherOver = 1;
  w.select->SetStoryData();
  // The record is made from the chapter just prepared, so it matches the one the page will offer
  // and the dialog shows the free note.
  w.save->SavePaidStory(w.select->StoryPlayer_Data);
  OpenMain(w);
  w.rt->Find<MainPageControl>()->ShowStory();
  GameObject* page = w.rt->FindObject("StoryPage");
  EXPECT_EQ(page->FindDescendant("StoryTitle_Txt")->GetComponent<Text>()->text, "「結局一　霧燈長明」");
  EXPECT_EQ(page->FindDescendant("StoryNote_Txt")->GetComponent<Text>()->text, MainPageControl::kFreeNote);
}
