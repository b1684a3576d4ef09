#include <gtest/gtest.h>

#include "platform/BoxCollider2D.h"
#include "platform/Log.h"
#include "tests/work/WorkWorld.h"
#include "work/SpecialGuestClass.h"

namespace {
struct WorkSpecialGuestTest : ::testing::Test {
  WorkWorld w;
  void SetUp() override { w.NewPlayer(false); }
  std::string Music() const { return w.bgm->TempClip ? w.bgm->TempClip->name : ""; }
  SpecialGuestClass* Guest() { return w.rt->Find<SpecialGuestClass>(); }
};
}  // namespace

TEST_F(WorkSpecialGuestTest, WorkVisitComesAfterThreeMinutesWithItsMusicAndCarriesIntoTheShop) {
  w.Go("Main");
  w.Seconds(179.5f);
  EXPECT_FALSE(w.visit->IsSpwan);
  w.Seconds(1);
  EXPECT_TRUE(w.visit->IsSpwan);
  EXPECT_EQ(Music(), "BGM_11");
  w.Seconds(5);
  w.OpenShop();
  EXPECT_EQ(Music(), "BGM_11") << "the shop leaves the visit's music playing";
  ASSERT_NE(Guest(), nullptr) << "the guest comes on at once";
  EXPECT_EQ(w.save->Guest_Illustrated_Data[8].Status, 1);
  w.Seconds(10);
  EXPECT_FALSE(w.visit->IsSpwan);
  EXPECT_EQ(Music(), "BGM_05");
  EXPECT_NEAR(w.visit->Timer, 180, 1);
}

TEST_F(WorkSpecialGuestTest, WorkStoryTimeDoesNotCountAndNoVideoMeansNoVisit) {
  w.Go("Story");
  w.Seconds(200);
  EXPECT_FALSE(w.visit->IsSpwan);
  EXPECT_TRUE(w.visit->IsStop);
  w.adService()->RewardedReady = false;
  w.Go("Main");
  w.Seconds(181);
  EXPECT_FALSE(w.visit->IsSpwan);
  EXPECT_GT(w.visit->Timer, 170) << "a failed try waits another 180 seconds";
  EXPECT_TRUE(Log::Contains("廣告狀態:False"));
}

TEST_F(WorkSpecialGuestTest, WorkTouchGivesOneCouponAndSendsTheGuestOut) {
  w.OpenShop();
  w.visit->Timer = 0.01f;
  w.Frame();
  w.Frame();
  SpecialGuestClass* g = Guest();
  ASSERT_NE(g, nullptr);
  auto* box = g->gameObject()->GetComponent<BoxCollider2D>();
  EXPECT_TRUE(box->enabled());
  g->OnPointerDown({});
  EXPECT_EQ(w.playerData().Product, 1);
  EXPECT_EQ(nlohmann::json::parse(w.prefs.GetString("PlayerData"))["Product"], 1);
  EXPECT_FALSE(box->enabled());
  EXPECT_NE(w.rt->FindObject("CouponDialog"), nullptr);
  g->OnPointerDown({});  // a second touch on the same visit gives nothing more
  EXPECT_EQ(w.playerData().Product, 1);
  w.Frame();
  EXPECT_FALSE(w.visit->IsSpwan);
  EXPECT_EQ(g->TargetPos, SpecialGuestClass::kExit);
  for (int i = 0; i < 60 * 30 && g->gameObject()->activeSelf(); ++i) w.Frame();
  EXPECT_FALSE(g->gameObject()->activeSelf()) << "it walks out and hides";
}

TEST_F(WorkSpecialGuestTest, WorkUntouchedGuestLeavesAfterTheVisit) {
  w.OpenShop();
  w.visit->Timer = 0.01f;
  w.Frames(2);
  SpecialGuestClass* g = Guest();
  ASSERT_NE(g, nullptr);
  w.Seconds(15);
  EXPECT_FALSE(w.visit->IsSpwan);
  for (int i = 0; i < 60 * 60 && g->gameObject()->activeSelf(); ++i) w.Frame();
  EXPECT_FALSE(g->gameObject()->activeSelf());
  EXPECT_EQ(w.playerData().Product, 0);
}

TEST_F(WorkSpecialGuestTest, WorkTouchAfterTheVisitEndedDoesNotCallTheNextVisitEarly) {
  w.OpenShop();
  w.visit->Timer = 0.01f;
  w.Frames(2);
  SpecialGuestClass* g = Guest();
  ASSERT_NE(g, nullptr);
  w.visit->Timer = 0.01f;  // the visit ends while the guest still wanders
  w.Frame();
  ASSERT_FALSE(w.visit->IsSpwan);
  ASSERT_TRUE(g->gameObject()->activeSelf());
  g->OnPointerDown({});
  EXPECT_EQ(w.playerData().Product, 1) << "the guest is still there to give its coupon";
  w.Frames(2);
  EXPECT_FALSE(w.visit->IsSpwan) << "the next visit still waits its 180 seconds";
  EXPECT_GT(w.visit->Timer, 170);
  EXPECT_EQ(Music(), "BGM_05");
}
