/*
 * Drives the shop's page the way a player does, through its buttons, and reads the outcome from
 * labels, badges, player data and the store. It covers the two coupons and their buffs, publicity,
 * auto work, the way home, the chapter counters and the coin that flies when a guest pays. Objects
 * are looked up by name each time, and a null result is read as "not on show". Button states and
 * badges are refreshed by frames, so tests that change data directly run a frame before looking.
 */
#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/TextMesh.h"
#include "tests/work/WorkWorld.h"
#include "ui/PopupEffect.h"
#include "widgets/UIControl.h"
#include "work/TimerDisplayControl.h"
#include "work/WorkItemControl.h"
#include "work/WorkPageControl.h"

namespace {
struct WorkPageTest : ::testing::Test {
  WorkWorld w;
  void SetUp() override {
    w.NewPlayer(false);
    w.OpenShop();
  }
  // Null for an object that is not on show, which is how the tests check that the item page, a
  // badge or the dialog has gone.
  GameObject* Obj(const char* name) { return w.rt->FindObject(name); }
  Button* Btn(const char* name) {
    GameObject* o = Obj(name);
    return o ? o->GetComponent<Button>() : nullptr;
  }
  // For labels on show only: unlike Btn, it does not check that the object was found.
  std::string TextOf(const char* name) { return Obj(name)->GetComponent<Text>()->text; }
  // Opens the item page and turns to a coupon: 0 is the discount coupon, paid in achievement, any
  // other value the product coupon. Each click gets a frame to take effect before the next step.
  WorkItemControl* OpenItems(int bookmark) {
    Btn("Item_Button")->OnClick();
    w.Frame();
    Btn(bookmark == 0 ? "BookMark_0" : "BookMark_1")->OnClick();
    w.Frame();
    return w.rt->Find<WorkItemControl>();
  }
};
}  // namespace

TEST_F(WorkPageTest, WorkDiscountCouponCostsEightHundredAndStartsBuffOne) {
  // Exactly the price, so the purchase must be allowed and leave 0.
  w.playerData().Achievement = 800;
  WorkItemControl* items = OpenItems(0);
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(TextOf("ItemName"), "折價券");
  EXPECT_EQ(TextOf("ItemNum"), "消耗業績：800");
  EXPECT_TRUE(Btn("Use_Button")->interactable());
  Btn("Use_Button")->OnClick();
  w.Frame();
  EXPECT_EQ(w.playerData().Achievement, 0);
  EXPECT_EQ(nlohmann::json::parse(w.prefs.GetString("PlayerData"))["Achievement"], 0);
  EXPECT_EQ(w.buff->Workbuff, 1);
  // One frame of the thirty seconds has already run, hence the tolerance.
  EXPECT_NEAR(w.buff->timer, 30, 0.1f);
  EXPECT_TRUE(Obj("TimerDisplay_1")) << "badge 1 pops in";
  EXPECT_EQ(TextOf("Achievement_txt"), "0");
  EXPECT_EQ(Obj("ItemPage"), nullptr) << "the page closes, so the flood is in sight";
  // Read through the pointer kept from before the click: the page can no longer be found by name,
  // but its control still exists.
  EXPECT_EQ(items->ItemNum->text, "消耗業績：800");
  OpenItems(0);
  EXPECT_FALSE(Btn("Use_Button")->interactable()) << "opened again while the buff runs";
  Btn("ItemClose_Button")->OnClick();
  EXPECT_FALSE(Btn("Publicity_Btn")->interactable());
  EXPECT_EQ(Obj("PublicityFull"), nullptr) << "the buff's badge says why, not the full-shop tag";
  w.Seconds(30.1f);
  EXPECT_EQ(w.buff->Workbuff, 0);
  EXPECT_EQ(Obj("TimerDisplay_1"), nullptr) << "the badge counted down and hid";
  // A tick slightly longer than a second fits 29 whole times into thirty seconds, not 30.
  EXPECT_EQ(w.guests->CurrentNum, 29) << "one guest every tick of just over a second while the buff ran";
}

TEST_F(WorkPageTest, WorkItemsAreUsableOnlyWhenPaidFor) {
  struct Case {
    int bookmark, achievement, product;
    bool usable;
  } cases[] = {{0, 799, 5, false}, {0, 800, 0, true}, {1, 5000, 0, false}, {1, 0, 1, true}};
  for (auto& c : cases) {
    w.playerData().Achievement = c.achievement;
    w.playerData().Product = c.product;
    OpenItems(c.bookmark);
    EXPECT_EQ(Btn("Use_Button")->interactable(), c.usable) << c.bookmark << " " << c.achievement << " " << c.product;
    // Goes past the greyed button, so UseItem has to check the price itself.
    w.rt->Find<WorkItemControl>()->UseItem();  // a stray call spends nothing it cannot
    EXPECT_EQ(w.buff->Workbuff != 0, c.usable);
    EXPECT_GE(w.playerData().Achievement, 0);
    EXPECT_GE(w.playerData().Product, 0);
    // Ends the buff by hand. Buffs do not stack, so one left running would block the coupon in the
    // next row.
    w.buff->Workbuff = 0;
  }
}

TEST_F(WorkPageTest, WorkProductCouponLabelCountsWhatIsLeft) {
  w.playerData().Product = 3;
  OpenItems(1);
  EXPECT_EQ(TextOf("ItemName"), "商品券");
  EXPECT_EQ(TextOf("ItemExp"), "人潮超高速真空吸引，客人超絕發生!!");
  EXPECT_EQ(TextOf("ItemNum"), "擁有數量：3張");
  WorkItemControl* items = w.rt->Find<WorkItemControl>();
  Btn("Use_Button")->OnClick();
  EXPECT_EQ(w.playerData().Product, 2);
  EXPECT_EQ(items->ItemNum->text, "擁有數量：2張");
  EXPECT_EQ(Obj("ItemPage"), nullptr);
  EXPECT_EQ(w.buff->Workbuff, 2);
  // Cleared so that the line found below can only come from the refused SetBuff.
  Log::Clear();
  w.buff->SetBuff(1);
  EXPECT_EQ(w.buff->Workbuff, 2) << "buffs do not stack";
  EXPECT_TRUE(Log::Contains("已有狀態中無法再次疊加"));
}

TEST_F(WorkPageTest, WorkBuffKeepsCountingAwayFromTheShop) {
  w.playerData().Product = 1;
  OpenItems(1);
  Btn("Use_Button")->OnClick();
  // 20 seconds here and 4 in Main leave about 6 of the buff's 30, the number the badge shows on
  // return.
  w.Seconds(20);
  w.Go("Main");
  w.Seconds(4);
  w.OpenShop();
  ASSERT_NE(Obj("TimerDisplay_2"), nullptr) << "back with time left: the badge is back";
  w.Frame();
  auto* badges = w.rt->Find<TimerDisplayControl>();
  EXPECT_EQ(badges->Text_Arr[2]->text, "6");
  w.Go("Main");
  // Longer than the 6 seconds left, so the buff runs out while the shop is closed and no badge
  // comes back.
  w.Seconds(10);
  w.OpenShop();
  w.Frame();
  EXPECT_EQ(w.buff->Workbuff, 0);
  EXPECT_EQ(Obj("TimerDisplay_2"), nullptr);
}

TEST_F(WorkPageTest, WorkSixtiethPublicityTapCallsAWave) {
  auto* page = w.rt->Find<WorkPageControl>();
  for (int i = 0; i < 59; ++i) page->Publicity();
  // The label counts the taps still missing: 60 - 59 = 1. The tap that brings the wave starts it
  // again at 60.
  EXPECT_EQ(TextOf("PublicityPoint_Txt"), "1");
  EXPECT_EQ(w.guests->CurrentNum, 0);
  page->Publicity();
  EXPECT_EQ(TextOf("PublicityPoint_Txt"), "60");
  EXPECT_EQ(w.guests->CurrentNum, 4);
  // This call takes a point itself, from 60 to 59, so it has to come after the label is checked.
  EXPECT_EQ(w.buff->LessPublicityPoint(), 59);
}

TEST_F(WorkPageTest, WorkPublicityNeedsRoomOnTheFloor) {
  // A wave brings four guests and the limit is twenty: 16 + 4 just fits, while the seventeenth
  // guest would make it 21.
  for (int i = 0; i < 16; ++i) w.guests->SpawnOneGuest(0, {0, -2, -0.2f});
  w.Frame();
  EXPECT_TRUE(Btn("Publicity_Btn")->interactable());
  w.guests->SpawnOneGuest(0, {0, -2, -0.2f});
  w.Frame();
  EXPECT_FALSE(Btn("Publicity_Btn")->interactable());
}

TEST_F(WorkPageTest, WorkAutoWorkServesTheMiddleForTenMinutes) {
  w.player->RangeX = {-2.f, -2.f};  // strolls stay at the left edge
  Btn("AutoButton")->OnClick();
  EXPECT_FALSE(Btn("AutoButton")->interactable());
  ASSERT_NE(Obj("TimerDisplay_0"), nullptr);
  w.guests->SpawnOneGuest(0, {2.5f, -2, -0.2f});  // outside the middle band, and staying there
  // The spawn has already chosen a target. Narrowing the range and calling Walk() again replaces
  // it with one at x 2.5, so the guest cannot wander into the band.
  w.InUse().back()->RangeX = {2.5f, 2.5f};
  w.InUse().back()->Walk();
  w.Seconds(5);
  EXPECT_TRUE(w.player->Target_List.empty());
  EXPECT_EQ(w.guests->CurrentNum, 1);
  // Taken before the second guest appears, so the difference is that one guest's pay.
  const int money = w.playerData().Money;
  w.guests->SpawnOneGuest(2, {0.3f, -2, -0.2f});
  GuestClass* g = w.InUse().back();
  g->RangeX = {0.3f, 0.3f};
  g->Walk();
  w.Seconds(12);
  EXPECT_FALSE(g->gameObject()->activeSelf()) << "knocked down, dragged and collected without a touch";
  EXPECT_EQ(w.playerData().Money, money + w.guestData->Guest_WorkData_List[2].Money);
  // 5 + 12 = 17 seconds have gone by, so this ends one second past the ten minutes.
  w.Seconds(600 - 17 + 1);
  EXPECT_TRUE(Btn("AutoButton")->interactable());
  EXPECT_EQ(Obj("TimerDisplay_0"), nullptr);
}

TEST_F(WorkPageTest, WorkHomeAsksFirstWhileAutoWorkRuns) {
  Btn("AutoButton")->OnClick();
  w.Seconds(1);
  Btn("Home_Button")->OnClick();
  // As many frames as the real departure gets below, so still being in "Work" means the click did
  // not leave.
  w.Frames(12);
  EXPECT_EQ(w.rt->sceneName(), "Work");
  ASSERT_NE(Obj("HomeDialog"), nullptr);
  // SelectB closes the dialog and stays in the shop; SelectA goes home.
  Btn("SelectB")->OnClick();
  EXPECT_EQ(Obj("HomeDialog"), nullptr);
  Btn("Home_Button")->OnClick();
  Btn("SelectA")->OnClick();
  w.Frames(12);
  EXPECT_EQ(w.rt->sceneName(), "Main");
  EXPECT_EQ(w.bgm->TempClip ? w.bgm->TempClip->name : "", "BGM_02");
}

TEST_F(WorkPageTest, WorkCountersShowChapterAndProgress) {
  struct Case {
    int storyIndex;
    const char* progress;
    float fill;
  } cases[] = {{-1, "0/100", 0}, {4, "100/100", 1}, {5, "0/100", 0}, {2, "50/100", 0.5f}};
  auto* ui = w.rt->Find<UIControl>();
  for (auto& c : cases) {
    w.playerData().StoryIndex = c.storyIndex;
    ui->ShowChapter();
    EXPECT_EQ(ui->Progress_txt->text, c.progress) << c.storyIndex;
    EXPECT_FLOAT_EQ(ui->Progress_bar->fillAmount, c.fill);
  }
  w.playerData().StoryIndex = -1;
  ui->ShowChapter();
  EXPECT_EQ(ui->Chapter_txt->text, "第 1 章");
  w.playerData().CharacherOver = 2;
  w.playerData().IsEnd = 7;  // no such ending: an empty title, not a crash
  ui->ShowChapter();
  EXPECT_EQ(ui->ChapterName_txt->text, "");
  // StoryIndex is still -1, which gave 0/100 above. With CharacherOver at 2 the progress is shown
  // full regardless.
  EXPECT_EQ(ui->Progress_txt->text, "100/100");
}

// The full shop's tag says why 宣傳 is greyed; on the first-run tutorial's full first shop, which is
// about to teach 宣傳, it would only puzzle.
TEST_F(WorkPageTest, WorkFullShopTagWaitsUntilTheTutorialIsDone) {
  for (int i = 0; i < 20; ++i) w.guests->SpawnOneGuest(i % 8, {0, -1, -0.1f});
  // The same crowd greys the button in both rounds, so the tag can differ only because of
  // Tutorial_Index.
  for (int tutorial : {0, 1}) {
    w.playerData().Tutorial_Index = tutorial;
    w.Frame();
    EXPECT_FALSE(Btn("Publicity_Btn")->interactable());
    EXPECT_EQ(Obj("PublicityFull") != nullptr, tutorial == 1) << "Tutorial_Index " << tutorial;
  }
}

// A guest paid: its money rises in the money's gold, and a coin flies from the delivery point to
// the money counter, which swells as it lands, with the delivery's one "Get" and no other sound.
TEST_F(WorkPageTest, WorkPayRisesInGoldAndSendsACoinToTheMoneyCounter) {
  w.guests->SpawnOneGuest(0, {1, -1, -0.1f});
  GuestClass* g = w.InUse().back();
  g->OnPointerDown({});
  // The shopkeeper takes the guest from the queue in this frame. Without it BehaviourStatus would
  // still be 0 and the wait below would end at once.
  w.Frame();
  for (int i = 0; i < 600 && w.player->BehaviourStatus != 0; ++i) w.Frame();
  g->OnPointerDown({});
  for (int i = 0; i < 1200 && g->gameObject()->activeSelf(); ++i) w.Frame();
  ASSERT_FALSE(g->gameObject()->activeSelf());
  ASSERT_FALSE(w.audio.effects.empty());
  EXPECT_EQ(w.audio.effects.back().first, "Get");
  const size_t sounds = w.audio.effects.size();
  GameObject* gain = Obj("MoneyGet_Display");
  ASSERT_NE(gain, nullptr);
  const Color ink = gain->FindChild("Text")->GetComponent<TextMesh>()->color;
  EXPECT_GT(ink.r, 0.9f);
  EXPECT_LT(ink.b, 0.5f) << "gold, not white or grey";
  // Up to four coins can be looked up by name. The one found is kept by pointer, since it can no
  // longer be looked up once it has landed and is hidden.
  std::vector<GameObject*> coins;
  for (int i = 0; i < 4; ++i)
    if (GameObject* c = Obj(("Coin_" + std::to_string(i)).c_str())) coins.push_back(c);
  ASSERT_EQ(coins.size(), 1u) << "one coin in the air";
  const Vector3 start = coins[0]->position(), to = Obj("MoneyIcon")->position();
  w.Seconds(0.3f);
  // Smaller y is higher on the page.
  EXPECT_LT(coins[0]->position().y, start.y) << "on its way up";
  w.Seconds(0.1f);
  EXPECT_NEAR(Obj("MoneyIcon")->localScale.x, 1, 1e-4f) << "not yet landed";
  // 0.3 + 0.1 + 0.25 = 0.65 seconds into the flight: the coin was still in the air at 0.4 and has
  // landed by now, with the counter caught mid-swell. By 0.95 it is back to its size.
  w.Seconds(0.25f);
  EXPECT_FALSE(coins[0]->activeSelf()) << "landed at " << to.x << "," << to.y;
  EXPECT_GT(Obj("MoneyIcon")->localScale.x, 1.02f) << "the counter swells as it lands";
  w.Seconds(0.3f);
  EXPECT_NEAR(Obj("MoneyIcon")->localScale.x, 1, 1e-4f);
  EXPECT_EQ(w.audio.effects.size(), sounds) << "the flight adds no sound to the delivery's";
}
