/*
 * Plays out the special guest's visits in a headless game: when one starts and ends, which music
 * goes with it, what a touch pays and how the guest leaves. Each test gets a fresh world from the
 * fixture, steps game time forward, then reads the visit timer, the save data and the scene. Tests
 * that need a guest on stage cut the 180-second wait short through a shared helper.
 */
#include <gtest/gtest.h>

#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "tests/work/WorkWorld.h"
#include "work/SpecialGuestClass.h"

namespace {
struct WorkSpecialGuestTest : ::testing::Test {
  WorkWorld w;
  void SetUp() override { w.NewPlayer(false); }
  std::string Music() const { return w.bgm->TempClip ? w.bgm->TempClip->name : ""; }
  SpecialGuestClass* Guest() { return w.rt->Find<SpecialGuestClass>(); }
  // In the shop with the visit's timer run out: the guest comes on within two frames.
  SpecialGuestClass* ArriveInTheShop() {
    // Opening the shop comes first because it runs frames of its own, which would use up the
    // shortened timer too soon.
    w.OpenShop();
    w.visit->Timer = 0.01f;
    w.Frames(2);
    return Guest();
  }
};
}  // namespace

TEST_F(WorkSpecialGuestTest, WorkVisitComesAfterThreeMinutesWithItsMusicAndCarriesIntoTheShop) {
  w.Go("Main");
  // The two waits straddle the 180-second mark: 179.5 is short of it, 180.5 is past it.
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
  // About 15.5 seconds after its start the visit has ended, and a value this close to 180 shows
  // the next wait has only just begun.
  EXPECT_NEAR(w.visit->Timer, 180, 1);
}

TEST_F(WorkSpecialGuestTest, WorkStoryTimeDoesNotCountAndNoVideoMeansNoVisit) {
  w.Go("Story");
  // Longer than a whole wait, so a timer that kept counting here would have started a visit.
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
  SpecialGuestClass* g = ArriveInTheShop();
  ASSERT_NE(g, nullptr);
  auto* box = g->gameObject()->GetComponent<BoxCollider2D>();
  EXPECT_TRUE(box->enabled());
  g->OnPointerDown({});
  EXPECT_EQ(w.playerData().Product, 1);
  // Reads the stored copy too, so a coupon held only in memory fails.
  EXPECT_EQ(nlohmann::json::parse(w.prefs.GetString("PlayerData"))["Product"], 1);
  EXPECT_FALSE(box->enabled());
  EXPECT_NE(w.rt->FindObject("CouponDialog"), nullptr);
  // A direct call goes past the disabled collider, so the handler itself has to refuse.
  g->OnPointerDown({});  // a second touch on the same visit gives nothing more
  EXPECT_EQ(w.playerData().Product, 1);
  w.Frame();
  EXPECT_FALSE(w.visit->IsSpwan);
  EXPECT_EQ(g->TargetPos, SpecialGuestClass::kExit);
  // The cap of 1800 frames makes a guest that never leaves fail the test instead of hanging it.
  for (int i = 0; i < 60 * 30 && g->gameObject()->activeSelf(); ++i) w.Frame();
  EXPECT_FALSE(g->gameObject()->activeSelf()) << "it walks out and hides";
}

TEST_F(WorkSpecialGuestTest, WorkUntouchedGuestLeavesAfterTheVisit) {
  SpecialGuestClass* g = ArriveInTheShop();
  ASSERT_NE(g, nullptr);
  w.Seconds(15);
  EXPECT_FALSE(w.visit->IsSpwan);
  for (int i = 0; i < 60 * 60 && g->gameObject()->activeSelf(); ++i) w.Frame();
  EXPECT_FALSE(g->gameObject()->activeSelf());
  EXPECT_EQ(w.playerData().Product, 0);
}

TEST_F(WorkSpecialGuestTest, WorkTouchAfterTheVisitEndedDoesNotCallTheNextVisitEarly) {
  SpecialGuestClass* g = ArriveInTheShop();
  ASSERT_NE(g, nullptr);
  w.visit->Timer = 0.01f;  // the visit ends while the guest still wanders
  w.Frame();
  ASSERT_FALSE(w.visit->IsSpwan);
  ASSERT_TRUE(g->gameObject()->activeSelf());
  // With no visit left to end, this touch must leave the running wait alone.
  g->OnPointerDown({});
  EXPECT_EQ(w.playerData().Product, 1) << "the guest is still there to give its coupon";
  w.Frames(2);
  EXPECT_FALSE(w.visit->IsSpwan) << "the next visit still waits its 180 seconds";
  EXPECT_GT(w.visit->Timer, 170);
  EXPECT_EQ(Music(), "BGM_05");
}

// Drawn over the whole crowd, fallen guests included, so a touch on it reaches it even where a
// guest stands in front of it; its marker bobs over its head.
TEST_F(WorkSpecialGuestTest, WorkTheSpecialGuestIsOnTopOfTheCrowdAndTakesTheTouch) {
  SpecialGuestClass* special = ArriveInTheShop();
  ASSERT_NE(special, nullptr);
  const Vector3 at = special->gameObject()->position();
  // Guests in front of it (nearer, smaller z), one of them knocked down.
  w.guests->SpawnOneGuest(0, {at.x, at.y - 0.2f, at.z - 0.5f});
  w.guests->SpawnOneGuest(1, {at.x + 0.1f, at.y - 0.1f, at.z - 0.4f});
  GuestClass* fallen = w.InUse().back();
  fallen->OnPointerDown({});
  for (int i = 0; i < 300 && !fallen->IsDie; ++i) w.Frame();
  // Read after the fall, so the comparison covers the order a fallen guest takes.
  const int order = special->gameObject()->GetComponent<SpriteRenderer>()->sortingOrder;
  for (GuestClass* g : w.InUse()) EXPECT_GT(order, g->gameObject()->GetComponent<SpriteRenderer>()->sortingOrder);
  GameObject* marker = special->gameObject()->FindDescendant("Marker");
  ASSERT_NE(marker, nullptr);
  EXPECT_GT(marker->GetComponent<SpriteRenderer>()->sortingOrder, order);
  const float y0 = marker->localPosition.y;
  w.Seconds(0.3f);
  EXPECT_NE(marker->localPosition.y, y0) << "it bobs";

  // The position is taken again because frames have passed since `at` and the guest may have
  // walked on.
  const Vector3 now = special->gameObject()->position();
  Camera* cam = w.rt->mainCamera();
  w.Tap(cam->WorldToScreenPoint({now.x, now.y + 0.4f, now.z}));
  EXPECT_EQ(w.playerData().Product, 1) << "the touch went to the special guest, not the guests in front";
}
