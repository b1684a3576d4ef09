// A delivery in the shop counts one guest served and its pay as money earned, in the same commit as
// the pay itself.
#include <gtest/gtest.h>

#include "tests/work/WorkWorld.h"

TEST(RecordsGuestsServed, ADeliveryCountsTheGuestAndItsPayWithThePay) {
  WorkWorld w;
  w.NewPlayer(false);
  w.OpenShop();
  const Vector3 at{1.5f, -2.5f, -0.25f};
  w.guests->SpawnOneGuest(5, at);
  GuestClass* g = w.InUse().back();
  g->TargetPos = at;
  g->Move();
  const int pay = w.guestData->Guest_WorkData_List[5].Money;
  g->OnPointerDown({});
  for (int i = 0; i < 180 && !(g->IsDie && w.player->BehaviourStatus == 0); ++i) w.Frame();
  const int writes = w.prefs.writes;
  g->OnPointerDown({});
  for (int i = 0; i < 360 && g->gameObject()->activeSelf(); ++i) w.Frame();
  ASSERT_FALSE(g->gameObject()->activeSelf()) << "delivered";
  EXPECT_EQ(w.prefs.GetInt("GuestsServed", -9), 1);
  EXPECT_EQ(w.prefs.GetInt("MoneyEarned", -9), pay);
  EXPECT_EQ(w.prefs.writes - writes, 1) << "the pay, the crowd, the work time and the counters: one commit";
}
