// The welcome back at the shop: the figures it gives, when it shows and when not, that it lets
// touches through and that it goes by itself.
#include <gtest/gtest.h>

#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/UIElement.h"
#include "tests/work/WorkWorld.h"
#include "work/WelcomeBackControl.h"

namespace {
struct WelcomeBackTest : ::testing::Test {
  WorkWorld w;
  // A player past the first-run tutorial who left the shop `away` seconds ago.
  void CameBackAfter(int64_t away, int tutorial = 1) {
    // The player data is set up before the shop opens, as the time away is judged from WorkTime on
    // opening.
    w.NewPlayer(false);
    w.playerData().Tutorial_Index = tutorial;
    const int64_t now = w.save->DateTimeToStamp(w.clock.LocalSeconds());
    w.playerData().WorkTime = std::to_string(now - away);
    w.save->SavePlayerData();
    w.OpenShop();
  }
  // Looked up afresh on each call, so a panel that has gone gives null and not a stale pointer.
  GameObject* Panel() const { return w.rt->FindObject("WelcomeBack_Panel"); }
  // Needs the panel to be there; assert that Panel() is not null first.
  std::string Detail() const { return Panel()->FindDescendant("Detail_txt")->GetComponent<Text>()->text; }
};
}  // namespace

// Units are cut off, not rounded, and a zero second unit is dropped. The second unit is the next
// one down only: a day and 59 minutes has 0 hours, so it reads as 1 day and the minutes are lost.
TEST(WelcomeBackText, TimeAwayInTheTwoLargestUnits) {
  struct Case {
    int64_t seconds;
    const char* text;
  } cases[] = {{61, "1 分鐘"},
               {59 * 60 + 59, "59 分鐘"},
               {3 * 3600 + 12 * 60 + 5, "3 小時 12 分鐘"},
               {2 * 3600 + 30, "2 小時"},
               {24 * 3600 + 59 * 60, "1 天"},
               {3 * 86400 + 5 * 3600 + 40 * 60, "3 天 5 小時"},
               {10LL * 365 * 86400, "3650 天"},
               {20, "不到 1 分鐘"}};
  for (const Case& c : cases) EXPECT_EQ(WelcomeBackControl::AwayText(c.seconds), c.text) << c.seconds;
  EXPECT_EQ(WelcomeBackControl::DetailText(int64_t{5} * 60, 12), "離開了 5 分鐘，來了 12 位客人");
  // With no new guests the text says the shop was full all along instead of giving a count of 0.
  EXPECT_EQ(WelcomeBackControl::DetailText(int64_t{5} * 60, 0), "離開了 5 分鐘，店裡一直客滿");
}

TEST_F(WelcomeBackTest, AfterThreeHoursItTellsTheTimeAndTheGuestsThenFades) {
  CameBackAfter(3 * 3600 + 12 * 60);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(w.guests->CurrentNum, 20);
  EXPECT_EQ(Detail(), "離開了 3 小時 12 分鐘，來了 20 位客人");
  // Touches go through it to whatever lies below.
  for (UIElement* hit = w.rt->HitUI({360, 262}); hit; hit = nullptr)
    for (GameObject* o = hit->gameObject(); o; o = o->parent()) EXPECT_NE(o, Panel()) << o->name();
  // Still opaque at 3.9 s, partly faded at 4.25 s and gone by 4.55 s.
  w.Seconds(3.9f);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FLOAT_EQ(Panel()->GetComponent<Image>()->color.a, 1);
  w.Seconds(0.35f);
  ASSERT_NE(Panel(), nullptr) << "fading";
  EXPECT_LT(Panel()->GetComponent<Image>()->color.a, 1);
  w.Seconds(0.3f);
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(WelcomeBackTest, OnlyTheGuestsThatCameAreCounted) {
  w.NewPlayer(false);
  w.playerData().Tutorial_Index = 1;
  // Fifteen saved guests are in the shop beforehand, so of the 20 present after opening only 5 are
  // new.
  w.save->TempGuestList.assign(15, WorkGuestData{2, "0.5", "-2.0", "-0.2", 0});
  const int64_t now = w.save->DateTimeToStamp(w.clock.LocalSeconds());
  w.playerData().WorkTime = std::to_string(now - 600);
  w.OpenShop();
  EXPECT_EQ(w.guests->CurrentNum, 20);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Detail(), "離開了 10 分鐘，來了 5 位客人") << "15 were there already";
}

TEST(WelcomeBackWhen, MoreThanAMinuteAwayAndNeverDuringTheTutorialOrOnTheFirstVisit) {
  // The limit is strict: 60 seconds shows nothing, 61 does. An hour away is not enough at tutorial
  // index 0 or on a first visit. With -600 the saved time lies ten minutes ahead of the clock, and
  // nothing shows.
  struct Case {
    int64_t away;
    int tutorial;
    bool firstVisit, shown;
  } cases[] = {{60, 1, false, false},  {61, 1, false, true},   {3600, 0, false, false},
               {3600, 2, false, true}, {3600, 1, true, false}, {-600, 1, false, false}};
  for (const Case& c : cases) {
    // A new world for each case, so no panel or saved time carries over from the one before.
    WorkWorld w;
    w.NewPlayer(c.firstVisit);
    w.playerData().Tutorial_Index = c.tutorial;
    const int64_t now = w.save->DateTimeToStamp(w.clock.LocalSeconds());
    w.playerData().WorkTime = std::to_string(now - c.away);
    w.OpenShop();
    EXPECT_EQ(w.rt->FindObject("WelcomeBack_Panel") != nullptr, c.shown) << c.away << " " << c.tutorial;
  }
}

// Back from another application after five minutes, with the shop open all the while.
TEST_F(WelcomeBackTest, ComingBackToTheWindowCountsToo) {
  // Opening with no time away shows no panel, so the one found later can only come from regaining
  // focus.
  CameBackAfter(0);
  EXPECT_EQ(Panel(), nullptr);
  // Focus must be lost before the clock moves, for the 300 seconds to count as time away.
  w.save->OnApplicationFocus(false);
  w.clock.Advance(300);
  w.save->OnApplicationFocus(true);
  w.Frame();
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Detail(), "離開了 5 分鐘，來了 20 位客人");
}
