#include <gtest/gtest.h>

#include "core/StoredValue.h"
#include "platform/Log.h"
#include "tests/work/WorkWorld.h"
#include "work/WorkPageControl.h"
#include "work/WorkTimeDataControl.h"

namespace {
struct WorkSpawnTest : ::testing::Test {
  WorkWorld w;
  // Spawns directly, without the limits that the beats apply, so a test can set any starting
  // crowd.
  void Fill(int n) {
    for (int i = 0; i < n; ++i) w.guests->SpawnOneGuest(0, {0, -2, -0.2f});
  }
  // The player has to exist before the shop loads, because loading reads the first-visit flag.
  // With the default the floor starts empty.
  void Open(bool firstVisit = false) {
    w.NewPlayer(firstVisit);
    w.OpenShop();
  }
  // Sets the stored work time to this many seconds before now.
  void LeftAgo(int64_t seconds) {
    const int64_t now = w.save->DateTimeToStamp(w.clock.LocalSeconds());
    w.playerData().WorkTime = std::to_string(now - seconds);
    w.save->SavePlayerData();
  }
};
}  // namespace

TEST_F(WorkSpawnTest, WorkFirstVisitBringsTwentyGuestsAndNoCatchUp) {
  w.NewPlayer(true);
  w.playerData().WorkTime = "1000";  // long ago: a catch-up would matter, but the first visit makes none
  w.OpenShop();
  EXPECT_EQ(w.guests->CurrentNum, 20);
  EXPECT_EQ(w.InUse().size(), 20u);
  EXPECT_FALSE(w.save->IsFirst);
  // Settled, with the first crowd: a crash now brings neither a catch-up nor an empty shop.
  EXPECT_EQ(w.playerData().WorkTime, std::to_string(w.save->DateTimeToStamp(w.clock.LocalSeconds())));
  std::vector<WorkGuestData> stored;
  // Read from the store itself, which is all that would remain after a crash.
  ASSERT_TRUE(StoredValue::Read(w.prefs, "TempGuestList", stored));
  EXPECT_EQ(stored.size(), 20u);
  for (GuestClass* g : w.InUse()) EXPECT_TRUE(g->IsWalk());
}

TEST_F(WorkSpawnTest, WorkRegularTickFillsUpToTwenty) {
  Open();
  Fill(18);
  // Two frames carry this over 30. The four attempts start from 18, so two succeed and two are
  // refused at twenty.
  w.guests->Timer = 29.99f;
  w.Frame();
  w.Frame();
  EXPECT_EQ(w.guests->CurrentNum, 20) << "four attempts, two of them over the limit";
  EXPECT_LT(w.guests->Timer, 0.1f);
}

TEST_F(WorkSpawnTest, WorkBuffsFloodUpToFiftyAndStillResetTheBeat) {
  struct Case {
    int buff, before, after;
  } cases[] = {{2, 49, 51}, {2, 50, 50}, {1, 49, 50}, {1, 50, 50}, {2, 10, 12}};
  for (auto& c : cases) {
    // A fresh world for each row, so neither the crowd nor the buff carries over.
    WorkWorld world;
    world.NewPlayer(false);
    world.OpenShop();
    for (int i = 0; i < c.before; ++i) world.guests->SpawnOneGuest(0, {0, -2, -0.2f});
    world.buff->Workbuff = c.buff;
    // Enough time left that the buff cannot run out during the two frames below.
    world.buff->timer = 30;
    world.guests->Timer = 0.99f;
    world.Frame();
    world.Frame();
    EXPECT_EQ(world.guests->CurrentNum, c.after) << c.buff << " " << c.before;
    EXPECT_LT(world.guests->Timer, 0.1f);
  }
}

TEST_F(WorkSpawnTest, WorkReturnAfter29And95Seconds) {
  Open();
  // Less than one beat away brings nobody, but the 29 seconds are kept as progress toward the next
  // beat. After 0.9 more the timer is still short of 30, and after another 0.2 it is past it.
  w.guests->SpawnLastTimeGuest(29);
  EXPECT_EQ(w.guests->CurrentNum, 0);
  EXPECT_FLOAT_EQ(w.guests->Timer, 29);
  w.Seconds(0.9f);
  EXPECT_EQ(w.guests->CurrentNum, 0);
  w.Seconds(0.2f);
  EXPECT_EQ(w.guests->CurrentNum, 4) << "the next regular tick comes just over a second later";
  const float timer = w.guests->Timer;
  // 95 / 30 gives three whole rounds, so 4 + 12 = 16. The 5 seconds left over are not added to the
  // timer, unlike an absence shorter than one beat.
  w.guests->SpawnLastTimeGuest(95);
  EXPECT_EQ(w.guests->CurrentNum, 16) << "three rounds of four";
  EXPECT_FLOAT_EQ(w.guests->Timer, timer) << "the remainder of the time away is dropped";
  // Twelve more would make 28, so the catch-up has to stop at the limit partway.
  w.guests->SpawnLastTimeGuest(95);
  EXPECT_EQ(w.guests->CurrentNum, 20) << "never beyond twenty";
}

TEST_F(WorkSpawnTest, WorkCatchUpAfterYearsEndsFullLikeAfterMinutes) {
  Open();
  Fill(3);
  // About 10.5 million beats' worth of time. The count of active objects is checked as well, so
  // the pool has to agree with the counter.
  w.guests->SpawnLastTimeGuest(int64_t{10} * 365 * 24 * 3600);
  EXPECT_EQ(w.guests->CurrentNum, 20);
  EXPECT_EQ(w.InUse().size(), 20u);
}

TEST_F(WorkSpawnTest, WorkClockOnReturnTurnsTimeAwayIntoGuests) {
  struct Case {
    int64_t away;  // negative: the clock was set back
    int guests;
    bool keepsStored;
    double clockAt = 1767225600;
  } cases[] = {{95, 12, false},
               {20, 0, false},
               {300, 20, false},
               {-600, 0, true},
               {95, 12, false, 2147483647.0 + 40},  // left before January 2038, back after
               {95, 12, false, 2208988800.0}};      // 2040
  // Each whole thirty seconds away brings four guests: 95 gives 12, 20 gives none, and 300 would
  // give 40 but stops at 20. The row near 2038 leaves before the largest signed 32-bit second
  // count and returns after it, so a stamp narrowed to 32 bits would break the difference.
  for (auto& c : cases) {
    WorkWorld world;
    world.clock.Set(c.clockAt);
    world.NewPlayer(false);
    const int64_t now = world.save->DateTimeToStamp(world.clock.LocalSeconds());
    world.playerData().WorkTime = std::to_string(now - c.away);
    world.save->SavePlayerData();
    world.OpenShop();
    EXPECT_EQ(world.guests->CurrentNum, c.guests) << c.away;
    // Opening takes a few frames, so a settled stamp may be slightly later than the time read
    // before it; hence at least now, not equal to it.
    const int64_t stored = std::stoll(world.playerData().WorkTime);
    if (c.keepsStored)
      EXPECT_EQ(stored, now - c.away) << "a stamp ahead of the clock stays";
    else
      EXPECT_GE(stored, now);
  }
}

TEST_F(WorkSpawnTest, WorkWorkTimeThatIsNotANumberCountsAsZero) {
  Log::Clear();
  EXPECT_EQ(WorkTimeDataControl::ReadStamp("1767225600"), 1767225600);
  EXPECT_EQ(WorkTimeDataControl::ReadStamp("soon"), 0);
  EXPECT_TRUE(Log::Contains("打工時間不是數字"));
  // The whole text has to be a number; leading digits are not enough.
  EXPECT_EQ(WorkTimeDataControl::ReadStamp("12x"), 0);
  EXPECT_EQ(WorkTimeDataControl::ReadStamp(""), 0);
}

TEST_F(WorkSpawnTest, WorkSavedCrowdComesBackStandingAndBadRecordsAreSkipped) {
  w.NewPlayer(false);
  // Only the first and last records are usable. Type 99 has no template, "left" is not a number,
  // and "nan" is text that standard float parsing accepts but that is no place to stand.
  w.save->TempGuestList = {{3, "1.2", "-2.0", "-0.2", 1},
                           {99, "0.0", "-2.0", "-0.2", 0},
                           {2, "left", "-2.0", "-0.2", 0},
                           {1, "nan", "-2.0", "-0.2", 0},
                           {7, "-1.5", "-3.1", "-0.3", 0}};
  Log::Clear();
  w.OpenShop();
  // Must stop the test on failure, since the checks below index both guests. The survivors keep
  // their saved order: type 3, then type 7.
  ASSERT_EQ(w.guests->CurrentNum, 2);
  auto in = w.InUse();
  EXPECT_EQ(in[0]->GetTempData().Type, 3);
  EXPECT_FALSE(in[0]->IsDie) << "a guest saved fallen comes back standing and walking";
  EXPECT_TRUE(in[0]->IsWalk());
  EXPECT_EQ(in[1]->GetTempData().Type, 7);
  EXPECT_TRUE(Log::Contains("沒有樣板，略過這位客人"));
  EXPECT_TRUE(Log::Contains("位置讀不懂"));
  // Restored guests ask for no gallery entry.
  for (auto& e : w.save->Guest_Illustrated_Data) EXPECT_EQ(e.Status, 0);
}

// A saved crowd larger than the rules can make (damaged or edited) comes back only as far as the
// largest real crowd, with one line for the rest.
TEST_F(WorkSpawnTest, WorkASavedCrowdOfTenThousandRestoresTheLargestRealCrowd) {
  w.NewPlayer(false);
  w.save->TempGuestList.assign(10000, WorkGuestData{2, "0.5", "-2.0", "-0.2", 0});
  w.save->TempGuestList[0].Type = 99;  // skipped records do not count toward the crowd
  Log::Clear();
  w.OpenShop();
  // The largest crowd is the 51 that buff 2 reaches by adding its pair to 49.
  EXPECT_EQ(w.guests->CurrentNum, GuestControl::kLargestCrowd);
  EXPECT_EQ(w.InUse().size(), 51u);
  int lines = 0;
  // 10000 records less the 1 skipped and the 51 restored leaves 9948. Counting the matching lines
  // shows that the rest is reported once, not once per record.
  for (auto& line : Log::Lines()) lines += line.find("其餘 9948 筆不還原") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(WorkSpawnTest, WorkLeavingSavesTheCrowdAndTheTimeAndTheCrowdReturns) {
  Open(true);
  const auto before = w.guests->SaveTempGuestData();
  ASSERT_EQ(before.size(), 20u);
  auto* page = w.rt->FindObject("Home_Button");
  ASSERT_NE(page, nullptr);
  // Leaving by the button is what has to write the crowd; nothing in the test saves it.
  page->GetComponent<Button>()->OnClick();
  w.Frames(12);
  EXPECT_EQ(w.rt->sceneName(), "Main");
  std::vector<WorkGuestData> stored;
  ASSERT_TRUE(StoredValue::Read(w.prefs, "TempGuestList", stored));
  EXPECT_EQ(stored.size(), 20u);
  // Guests spawned this visit have their gallery entries.
  int unlocked = 0;
  for (auto& e : w.save->Guest_Illustrated_Data) unlocked += e.Status;
  EXPECT_GT(unlocked, 0);
  // This also points w.guests and w.pool at the new scene's objects; the earlier ones belonged to
  // the scene just left.
  w.OpenShop();
  ASSERT_EQ(w.guests->CurrentNum, 20);
  auto again = w.guests->SaveTempGuestData();
  EXPECT_EQ(again[5].Type, stored[5].Type);
}

TEST_F(WorkSpawnTest, WorkEmptySavedCrowdRestoresNothing) {
  Open();
  EXPECT_EQ(w.guests->CurrentNum, 0);
  // With no saved crowd and no time away, the first guests are the four of the first regular beat.
  w.Seconds(30.1f);
  EXPECT_EQ(w.guests->CurrentNum, 4);
}

namespace {
// Reads the store and not the running game's memory, so it shows what a kill at this moment would
// leave behind.
PlayerData StoredPlayer(WorkWorld& w) {
  PlayerData p;
  StoredValue::Read(w.prefs, "PlayerData", p);
  return p;
}
std::vector<WorkGuestData> StoredCrowd(WorkWorld& w) {
  std::vector<WorkGuestData> crowd;
  StoredValue::Read(w.prefs, "TempGuestList", crowd);
  return crowd;
}
}  // namespace

// Killed in the shop (no focus or quit notification): the crowd and the work time of the last
// beat are in the store, so the shop comes back as it was then and only the time since that
// beat counts as time away.
TEST_F(WorkSpawnTest, WorkAKillInTheShopLosesAtMostTheLastBeat) {
  Open();
  const int64_t opened = w.save->DateTimeToStamp(w.clock.LocalSeconds());
  // Two beats of four guests each make the eight expected below.
  w.Seconds(75);  // beats at 30 and 60 seconds
  ASSERT_EQ(w.guests->CurrentNum, 8);
  auto crowd = StoredCrowd(w);
  ASSERT_EQ(crowd.size(), 8u);
  const int64_t settled = std::stoll(StoredPlayer(w).WorkTime);
  EXPECT_NEAR(static_cast<double>(settled - opened), 60, 1) << "settled at the second beat";

  // A delivery writes its pay together with the crowd it leaves and the time.
  GuestClass* served = w.InUse().front();
  // The first touch knocks the guest down, and the second sends the player to collect it. The
  // second has to wait until the guest has fallen and the player's status is back at 0. Both waits
  // are bounded, so a stuck guest fails the test and does not hang it.
  served->OnPointerDown({});
  for (int i = 0; i < 600 && !(served->IsDie && w.player->BehaviourStatus == 0); ++i) w.Frame();
  served->OnPointerDown({});
  for (int i = 0; i < 600 && served->gameObject()->activeSelf(); ++i) w.Frame();
  ASSERT_FALSE(served->gameObject()->activeSelf());
  const int money = w.playerData().Money;
  EXPECT_GT(money, 0);
  EXPECT_EQ(StoredPlayer(w).Money, money);
  EXPECT_EQ(StoredCrowd(w).size(), 7u) << "the paid guest left the saved crowd in the same write";
  const int64_t delivered = std::stoll(StoredPlayer(w).WorkTime);
  EXPECT_GT(delivered, settled);
  crowd = StoredCrowd(w);

  w.Seconds(10);
  const int64_t killedAt = w.save->DateTimeToStamp(w.clock.LocalSeconds());
  // Under thirty seconds also means no catch-up round after the relaunch, so the seven restored
  // guests cannot be mixed with new ones.
  ASSERT_LT(killedAt - delivered, 30) << "no beat came between the delivery and the kill";
  // Every object of the killed game is gone, served included; the world's own pointers are looked
  // up again.
  w.Relaunch();
  w.OpenShop();
  EXPECT_EQ(w.guests->CurrentNum, 7) << "the crowd of the delivery, no catch-up for the time in the shop";
  auto back = w.guests->SaveTempGuestData();
  ASSERT_EQ(back.size(), crowd.size());
  for (size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i].Type, crowd[i].Type) << i;
    EXPECT_EQ(back[i].Pos_X, crowd[i].Pos_X) << i;
  }
  EXPECT_EQ(w.playerData().Money, money);
  // An absence shorter than one beat becomes timer progress. The tolerance covers stamps in whole
  // seconds and the frames spent opening the shop.
  EXPECT_NEAR(w.guests->Timer, static_cast<float>(killedAt - delivered), 1.1f)
      << "the seconds since the delivery count toward the next beat, once";
}

// A buff holds the regular beat back, not the writes.
TEST_F(WorkSpawnTest, WorkTheFloorIsWrittenEveryThirtySecondsDuringABuff) {
  Open();
  w.buff->SetBuff(2);
  // Just short of the thirty-second write, so the store must still be empty although the buff has
  // been bringing guests.
  w.Seconds(29);
  EXPECT_TRUE(StoredCrowd(w).empty());
  w.Seconds(1.5f);
  // Two guests per beat of about a second reach fifty after some 25 beats, before the write. The
  // crowd is then full and stays the same, which is why the stored and live counts can be compared
  // exactly.
  EXPECT_GE(StoredCrowd(w).size(), 50u);
  EXPECT_EQ(static_cast<int>(StoredCrowd(w).size()), w.guests->CurrentNum);
}

// A shop whose guest catalogue did not load says so once and brings nobody, rather than a floor of
// the plainest guest without a word; the beat, a publicity wave and a return after an hour go on
// around it.
TEST_F(WorkSpawnTest, WorkWithoutItsCatalogueSaysSoOnceAndBringsNobody) {
  w.guestData->gameObject()->SetActive(false);
  Log::Clear();
  w.NewPlayer(true);
  w.OpenShop();
  auto* page = w.rt->Find<WorkPageControl>();
  ASSERT_NE(page, nullptr);
  for (int i = 0; i < WorkBuffTimer::kPublicityTaps; ++i) page->Publicity();
  w.Seconds(31);
  w.guests->SpawnLastTimeGuest(3600);
  EXPECT_EQ(w.guests->CurrentNum, 0);
  EXPECT_TRUE(w.InUse().empty());
  EXPECT_FALSE(w.guests->enabled());
  int lines = 0;
  for (const std::string& line : Log::Lines())
    lines += line.find("GuestControl（WorkControl）找不到 GuestDataControl") != std::string::npos;
  EXPECT_EQ(lines, 1);
}
