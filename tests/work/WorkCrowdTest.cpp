// How the crowd uses the floor: spread out over it, coming in at the doors, the guest being
// carried drawn over the others, and the special guest clear of the shopkeeper's patch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/SpriteRenderer.h"
#include "tests/work/WorkWorld.h"
#include "work/CarryHighlight.h"
#include "work/GuestPool.h"
#include "work/SpecialGuestClass.h"
#include "work/WorkSceneParts.h"

using namespace WorkSceneParts;

namespace {
bool Inside(Vector3 p, Vector2 xs, Vector2 ys, float slack = 1e-4f) {
  return p.x >= xs.x - slack && p.x <= xs.y + slack && p.y >= ys.x - slack && p.y <= ys.y + slack;
}

// The median over the guests of the distance to the nearest other guest, in world units.
float MedianNearestNeighbour(const std::vector<GuestClass*>& guests) {
  std::vector<float> nearest;
  for (GuestClass* a : guests) {
    float best = std::numeric_limits<float>::max();
    for (GuestClass* b : guests) {
      if (a == b) continue;
      const Vector3 d = a->gameObject()->position() - b->gameObject()->position();
      best = std::min(best, std::hypot(d.x, d.y));
    }
    nearest.push_back(best);
  }
  std::sort(nearest.begin(), nearest.end());
  return nearest[nearest.size() / 2];
}
}  // namespace

// The first visit's twenty guests, walked onto the floor for a minute, the median nearest-neighbour
// distance sampled every ten seconds, over eight seeded runs. Measured: 0.35 to 0.44 a run, 0.39 on
// average; the old floor of 3.8 x 2 units, where the crowd stood in one pile, gave 0.30 on average.
TEST(WorkCrowd, TwentyGuestsSpreadOverTheFloor) {
  float all = 0;
  const uint32_t seeds[] = {12345u, 7u, 20270102u, 1u, 2u, 3u, 4u, 5u};
  for (uint32_t seed : seeds) {
    SCOPED_TRACE(seed);
    WorkWorld w(seed);
    w.NewPlayer(true);
    w.OpenShop();
    ASSERT_EQ(w.InUse().size(), 20u);
    float sum = 0;
    for (int sample = 0; sample < 6; ++sample) {
      w.Seconds(10);
      sum += MedianNearestNeighbour(w.InUse());
    }
    EXPECT_GE(sum / 6, 0.32f) << "the crowd's median spacing over a minute";
    all += sum / 6;
  }
  EXPECT_GE(all / std::size(seeds), 0.36f);
}

// Guests that arrive together are spawned in one frame, at the doors, and walk onto the floor.
TEST(WorkCrowd, ArrivalsComeInAtTheDoorsAndEveryWalkEndsOnTheFloor) {
  WorkWorld w;
  w.NewPlayer(true);
  w.OpenShop();
  ASSERT_EQ(w.InUse().size(), 20u);
  for (GuestClass* g : w.InUse()) {
    const Vector3 p = g->gameObject()->position();
    EXPECT_TRUE(std::fabs(std::fabs(p.x) - kDoorX) < 0.05f) << "a first guest not at a door: " << p.x << "," << p.y;
    EXPECT_TRUE(Inside(g->TargetPos, kFloorX, kFloorY)) << g->TargetPos.x << "," << g->TargetPos.y;
  }
  for (const Vector3& door : kSpawnPoints) {
    EXPECT_GT(std::fabs(door.x), GuestPool::kMiddleHalfWidth) << "the automatic mode waits until a guest is in";
    EXPECT_TRUE(door.y >= kFloorY.x && door.y <= kFloorY.y);
  }
  w.Seconds(30);
  int onFloor = 0;
  for (GuestClass* g : w.InUse()) onFloor += Inside(g->gameObject()->position(), kFloorX, kFloorY);
  EXPECT_EQ(onFloor, 20) << "half a minute later every guest has walked in";
}

TEST(WorkCrowd, TheCarriedGuestIsDrawnOverTheCrowdAndMarked) {
  WorkWorld w;
  w.NewPlayer(false);
  w.OpenShop();
  for (int i = 0; i < 12; ++i) w.guests->SpawnOneGuest(i % 8, {0.2f * static_cast<float>(i - 6), -1.0f, -0.1f});
  GuestClass* g = w.InUse()[5];
  GameObject* marker = w.rt->FindObject("Player")->FindChild("Carry_Marker");
  ASSERT_NE(marker, nullptr);
  w.Frame();
  EXPECT_FALSE(marker->activeSelf());
  g->OnPointerDown({});
  w.Frame();
  ASSERT_TRUE(g->IsDie);
  for (int i = 0; i < 600 && w.player->BehaviourStatus != 0; ++i) w.Frame();
  g->OnPointerDown({});
  for (int i = 0; i < 600 && w.player->BehaviourStatus != 3; ++i) w.Frame();
  ASSERT_EQ(w.player->BehaviourStatus, 3);
  w.Frame();
  EXPECT_TRUE(marker->activeSelf());
  const int carried = g->gameObject()->GetComponent<SpriteRenderer>()->sortingOrder;
  const int shopkeeper = w.rt->FindObject("Player")->GetComponent<SpriteRenderer>()->sortingOrder;
  for (GuestClass* other : w.InUse()) {
    if (other == g) continue;
    EXPECT_GT(shopkeeper, other->gameObject()->GetComponent<SpriteRenderer>()->sortingOrder);
  }
  EXPECT_GT(carried, shopkeeper);
  EXPECT_LT(marker->GetComponent<SpriteRenderer>()->sortingOrder, kSpecialOrder + 1);
  for (int i = 0; i < 1200 && w.player->BehaviourStatus == 3; ++i) w.Frame();
  w.Frame();
  EXPECT_FALSE(g->gameObject()->activeSelf()) << "delivered";
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_EQ(w.rt->FindObject("Player")->GetComponent<SpriteRenderer>()->sortingOrder, 10);
  w.guests->SpawnOneGuest(0, {0, -1, -0.1f});
  EXPECT_EQ(w.InUse().back()->gameObject()->GetComponent<SpriteRenderer>()->sortingOrder, 10)
      << "the pooled guest is dressed with its own order again";
}

// The special guest is drawn over everyone; it keeps to the front of the floor so that it never
// stands on the shopkeeper's patch or the delivery point, and the shopkeeper strolls only there.
TEST(WorkCrowd, TheSpecialGuestKeepsClearOfTheShopkeepersPatch) {
  WorkWorld w;
  w.NewPlayer(false);
  w.OpenShop();
  w.visit->Timer = 0.01f;
  w.Frames(2);
  auto* special = w.rt->Find<SpecialGuestClass>();
  ASSERT_NE(special, nullptr);
  const float gap = 0.5f;  // between the special guest's feet and the edge of the shopkeeper's patch
  EXPECT_LT(kSpecialRangeY.y + gap, kPlayerRangeY.x);
  for (const Vector3& p : kSpecialSpawnPoints) EXPECT_LT(p.y + gap, kPlayerRangeY.x);
  for (int frame = 0; frame < 60 * 8 && w.visit->IsSpwan; ++frame) {
    w.Frame();
    const Vector3 s = special->gameObject()->position();
    ASSERT_LT(s.y + gap, kPlayerRangeY.x) << "frame " << frame;
    if (w.player->BehaviourStatus == 0) {
      ASSERT_TRUE(Inside(w.player->gameObject()->position(), kPlayerRangeX, kPlayerRangeY, 0.05f)) << frame;
    }
  }
}
