/*
 * Exercises the guests on the shop floor: how the pool hands them out, how they are knocked down,
 * delivered and paid for, how the shopkeeper works through the queue, and where guests may stand.
 * Each test starts in a WorkWorld with the shop open for a returning player. Tests spawn guests
 * through w.guests, take the newest one from the back of w.InUse(), touch it with OnPointerDown
 * and then run frames, because the shopkeeper acts on the queue during a frame and not in the
 * touch itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Animator.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "tests/work/WorkWorld.h"
#include "work/WorkSceneParts.h"

namespace {
// googletest builds a new fixture for every test, so pool, queue, money and clock never carry over
// from one test to the next. NewPlayer has to come before OpenShop, which opens the shop for that
// player.
struct WorkGuestTest : ::testing::Test {
  WorkWorld w;
  void SetUp() override {
    w.NewPlayer(false);
    w.OpenShop();
  }
  // One guest in use, standing still at a place of our choosing.
  GuestClass* Standing(Vector3 at, int type = 0) {
    w.guests->SpawnOneGuest(type, at);
    GuestClass* g = w.InUse().back();
    // The spawn has given the guest a walk of its own. Making its present place the target turns
    // the next Move() into an arrival, so positions worked out in a test stay true while frames
    // run.
    g->TargetPos = at;
    g->Move();  // arrives at once: it is already there
    return g;
  }
  // Runs frames until the condition holds (at most the given seconds).
  template <class F>
  bool Until(F done, float seconds = 10) {
    // The condition is asked before each frame, at 60 frames to the second, and once more at the
    // end. One that already holds therefore runs no frame, and one that comes true in the last
    // frame still counts. It is asked repeatedly, so it must not change anything.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) w.Frame();
    return done();
  }
};
}  // namespace

TEST_F(WorkGuestTest, WorkPoolStartsWithFiftyFreeGuestsAndGrowsWhenFull) {
  ASSERT_EQ(w.pool->Guest_List.size(), 50u);
  for (GameObject* g : w.pool->Guest_List) {
    EXPECT_FALSE(g->activeSelf());
    EXPECT_EQ(g->parent(), w.pool->gameObject());
    EXPECT_EQ(g->name(), "Guest");
  }
  EXPECT_EQ(w.pool->Anim_Arr.size(), 8u);
  GameObject* a = w.pool->GetGuest(3);
  EXPECT_EQ(a, w.pool->Guest_List[0]);
  EXPECT_EQ(w.pool->GetGuest(4), a) << "an untaken guest is handed out again";
  // Asking GetGuest alone takes nobody, so all fifty are still free here. These spawns use them
  // up, and the next request has to add a fifty-first.
  for (int i = 0; i < 50; ++i) w.guests->SpawnOneGuest(i % 8, {0, -2, -0.2f});
  GameObject* extra = w.pool->GetGuest(6);
  EXPECT_EQ(w.pool->Guest_List.size(), 51u);
  EXPECT_EQ(extra, w.pool->Guest_List.back());
  EXPECT_EQ(extra->GetComponent<Animator>()->controller()->basePath, "Prefabs/Anim/Work/Guest6");
}

// In the first row both -1.0 and 0.5 lie inside the band and the later one wins. In the third the
// last guest, at -2.36, is already outside, so the answer falls back to index 1, at x 0.
TEST_F(WorkGuestTest, WorkMiddleSearchTakesTheLastGuestStrictlyInsideTheBand) {
  struct Case {
    std::vector<float> xs;
    int expected;  // index into xs, -1 none
  } cases[] = {{{-1.0f, 2.36f, 0.5f}, 2}, {{2.5f, -3.0f}, -1}, {{-2.35f, 0.f, -2.36f}, 1}};
  for (auto& c : cases) {
    // Switching the previous row's guests off returns them to the pool, so they cannot be found in
    // this row.
    for (GuestClass* g : w.InUse()) g->gameObject()->SetActive(false);
    std::vector<GameObject*> made;
    for (float x : c.xs) {
      w.guests->SpawnOneGuest(0, {x, -2, -0.2f});
      made.push_back(w.InUse().back()->gameObject());
    }
    GameObject* expected = c.expected < 0 ? nullptr : made[c.expected];
    EXPECT_EQ(w.pool->GetGuestToList(), expected) << c.xs.size();
  }
}

TEST_F(WorkGuestTest, WorkAttackStopsTheWalkAndTheGuestGetsUpAfterTwentySeconds) {
  w.guests->SpawnOneGuest(1, {-2, -3, -0.3f});
  GuestClass* g = w.InUse().back();
  ASSERT_TRUE(g->IsWalk());
  g->OnPointerDown({});
  w.Frame();  // the shopkeeper takes it from its queue: it falls at once
  EXPECT_TRUE(g->IsDie);
  const Vector3 fell = g->gameObject()->position();
  ASSERT_TRUE(Until([&] { return w.player->BehaviourStatus == 0; }, 2));
  EXPECT_TRUE(w.player->Target_List.empty()) << "after the blow the guest leaves the queue";
  // The wait for the shopkeeper above already counts toward the twenty seconds. 19 more must still
  // fall short of them, and the two-second wait below covers the moment the guest gets up.
  w.Seconds(19.0f);
  EXPECT_TRUE(g->IsDie);
  EXPECT_EQ(g->gameObject()->position(), fell) << "a fallen guest does not finish its walk";
  ASSERT_TRUE(Until([&] { return !g->IsDie; }, 2));
  EXPECT_FALSE(g->IsWalk());
  w.Seconds(2.5f);
  EXPECT_FALSE(g->IsWalk()) << "it stands 3 seconds before walking on";
  ASSERT_TRUE(Until([&] { return g->IsWalk(); }, 1));
}

TEST_F(WorkGuestTest, WorkTwoTouchesDeliverTheGuestWhoPaysItsOwnPay) {
  GuestClass* g = Standing({1.5f, -2.5f, -0.25f}, 5);
  const GuestData pay = w.guestData->Guest_WorkData_List[5];
  const int money = w.playerData().Money, ach = w.playerData().Achievement;
  g->OnPointerDown({});
  g->OnPointerDown({});
  EXPECT_EQ(w.player->Target_List.size(), 1u) << "touching twice before service queues once";
  // Waits for the fall and for the end of the blow, so the next touch meets a lying guest and a
  // free shopkeeper and starts the delivery.
  ASSERT_TRUE(Until([&] { return g->IsDie && w.player->BehaviourStatus == 0; }, 3));
  g->OnPointerDown({});
  ASSERT_TRUE(Until([&] { return !g->gameObject()->activeSelf(); }, 6));
  EXPECT_EQ(w.playerData().Money, money + pay.Money);
  EXPECT_EQ(w.playerData().Achievement, ach + pay.Achievement);
  const auto stored = nlohmann::json::parse(w.prefs.GetString("PlayerData"));
  EXPECT_EQ(stored["Money"], money + pay.Money) << "the pay is saved at once";
  EXPECT_EQ(w.guests->CurrentNum, 0);
  EXPECT_EQ(w.player->moveStatus(), -1);
  EXPECT_EQ(w.player->gameObject()->position(), PlayerControl::kDeliveryPoint);
  std::vector<std::string> sounds;
  for (auto& [name, volume] : w.audio.effects) sounds.push_back(name);
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Hit"), sounds.end());
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Get"), sounds.end());
  // Taken again, the delivered guest comes back from under the shopkeeper to the pool.
  EXPECT_EQ(g->gameObject()->parent(), w.player->gameObject());
  EXPECT_EQ(w.pool->GetGuest(0), g->gameObject());
  EXPECT_EQ(g->gameObject()->parent(), w.pool->gameObject());
}

TEST_F(WorkGuestTest, WorkMoneyBonusFollowsTheStoryFlags) {
  struct Case {
    int oneOver, allOver, money;
  } cases[] = {{0, 0, 5}, {1, 0, 10}, {2, 0, 10}, {0, 1, 5}, {0, 2, 50}, {1, 2, 50}};
  for (auto& c : cases) {
    // A world for each row, because the flags are set before the player is made and the money
    // would otherwise add up across rows.
    WorkWorld world;
    world.prefs.SetInt("OneStoryOver", c.oneOver);
    world.prefs.SetInt("AllStoryOver", c.allOver);
    world.NewPlayer(false);
    world.OpenShop();
    world.player->AddMoney(5);
    world.player->AddAchievement(5);
    EXPECT_EQ(world.playerData().Money, c.money) << c.oneOver << "/" << c.allOver;
    EXPECT_EQ(world.playerData().Achievement, 5) << "achievement is never multiplied";
    auto* shown = world.rt->FindObject("MoneyGet_Display");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->FindChild("Text")->GetComponent<TextMesh>()->text, "+" + std::to_string(c.money));
  }
}

TEST_F(WorkGuestTest, WorkQueuedGuestsAreServedInTouchOrderFromTheNearSide) {
  w.player->gameObject()->SetPosition({0, -2, -0.2f});
  GuestClass* right = Standing({1.0f, -2.0f, -0.2f}, 0);
  GuestClass* same = Standing({0.0f, -3.0f, -0.3f}, 1);
  right->OnPointerDown({});
  same->OnPointerDown({});
  ASSERT_EQ(w.player->Target_List.size(), 2u);
  w.Frame();
  EXPECT_EQ(w.player->Target, right);
  // The shopkeeper stops half a unit short of the guest: 1.0 - 0.5 = 0.5.
  EXPECT_FLOAT_EQ(w.player->targetPos().x, 0.5f) << "a guest to the right is approached from its left";
  EXPECT_EQ(w.player->gameObject()->localScale.x, 1);
  ASSERT_TRUE(Until([&] { return w.player->Target == same; }, 3));
  // Standing where the shopkeeper stopped (x 0.5) and facing a guest at x 0: from the right.
  EXPECT_FLOAT_EQ(w.player->targetPos().x, same->gameObject()->position().x + 0.5f);
  EXPECT_EQ(w.player->gameObject()->localScale.x, -1);
  w.player->gameObject()->SetPosition({0, -3, -0.3f});
  // Calls Atk directly, past the queue, to get the tie: both at x 0, so the stop is 0 + 0.5.
  w.player->Atk(same);
  EXPECT_FLOAT_EQ(w.player->targetPos().x, 0.5f)
      << "a guest at exactly the shopkeeper's x is approached from the right";
  EXPECT_EQ(w.player->gameObject()->localScale.x, -1);
}

TEST_F(WorkGuestTest, WorkSavedRecordRoundsToOneDecimalAndMarksFallenGuests) {
  struct Case {
    float v;
    // -0.04 must lose its sign as well as its digits: "0.0", not "-0.0".
    const char* text;
  } cases[] = {{0.04f, "0.0"}, {-0.04f, "0.0"}, {0.5f, "0.5"}, {-1.24f, "-1.2"}, {12.f, "12.0"}, {-1.26f, "-1.3"}};
  for (auto& c : cases) EXPECT_EQ(GuestClass::FormatPos(c.v), c.text) << c.v;
  GuestClass* g = Standing({0.04f, -2.0f, -0.2f}, 4);
  WorkGuestData& d = g->GetTempData();
  EXPECT_EQ(d.Type, 4);
  EXPECT_EQ(d.Pos_X, "0.0");
  EXPECT_EQ(d.Pos_Y, "-2.0");
  EXPECT_EQ(d.Stauts, 0);
  // Knocks the guest down without the shopkeeper. The status in the record follows at the next
  // GetTempData().
  g->DoAction();
  EXPECT_EQ(g->GetTempData().Stauts, 1);
  EXPECT_EQ(&g->GetTempData(), &d) << "the guest hands out its own record";
}

TEST_F(WorkGuestTest, WorkWalkToTheSameXFacesLeft) {
  GuestClass* g = Standing({0.7f, -2.0f, -0.2f});
  // A range of one point leaves RandomPos nothing to draw but the guest's own x, so the walk leads
  // neither left nor right.
  g->RangeX = {0.7f, 0.7f};
  g->RandomPos();
  EXPECT_EQ(g->gameObject()->localScale.x, -1);
}

TEST_F(WorkGuestTest, WorkNextQueuedGuestIsTakenUpInTheFrameTheServiceEnds) {
  w.player->gameObject()->SetPosition({0, -2, -0.2f});
  GuestClass* first = Standing({1.0f, -2.0f, -0.2f}, 0);
  GuestClass* second = Standing({-1.0f, -2.0f, -0.2f}, 1);
  first->OnPointerDown({});
  second->OnPointerDown({});
  w.Frame();
  ASSERT_EQ(w.player->Target, first);
  // The frame whose step lands the blow on the first guest already sends the shopkeeper on.
  ASSERT_TRUE(Until([&] { return w.player->Target != first; }, 3));
  EXPECT_EQ(w.player->Target, second);
  // Until stops in the very frame the target changes, so these checks see that frame: already busy
  // with the second guest, with no idle frame between.
  EXPECT_EQ(w.player->BehaviourStatus, 1);
  EXPECT_EQ(w.player->moveStatus(), 0);
}

// Guests keep to the open floor: never on the front counter with its jar and cash box, and off the
// floor's sides only in the doorways they come in by. Checked every frame of a busy minute.
TEST_F(WorkGuestTest, WorkGuestsKeepToTheFloor) {
  using namespace WorkSceneParts;
  for (GameObject* g : w.pool->Guest_List) {
    auto* guest = g->GetComponent<GuestClass>();
    EXPECT_EQ(guest->RangeX, kFloorX) << "the template's floor is the builder's";
    EXPECT_EQ(guest->RangeY, kFloorY);
  }
  for (const Vector3& p : kSpawnPoints) {
    EXPECT_TRUE(std::fabs(p.x) == kDoorX && p.y >= kFloorY.x && p.y <= kFloorY.y) << p.x << "," << p.y;
  }
  // The buff crowds the floor while auto work knocks guests down, so walking, fallen and carried
  // guests all come under the checks below.
  w.buff->SetBuff(2);
  w.rt->FindObject("AutoButton")->GetComponent<Button>()->OnClick();  // knocks guests down as they come
  int fallen = 0, most = 0;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    w.Frame();
    most = std::max(most, w.guests->CurrentNum);
    for (GuestClass* g : w.InUse()) {
      if (g->gameObject()->parent() != w.pool->gameObject()) continue;  // carried to the counter
      const Vector3 p = g->gameObject()->position();
      // Positions may reach out to the doors, where guests come in, with a little slack for float
      // steps. Targets, checked below, must lie on the floor itself, without slack.
      ASSERT_TRUE(p.x >= -kDoorX - 1e-4f && p.x <= kDoorX + 1e-4f && p.y >= kFloorY.x - 1e-4f &&
                  p.y <= kFloorY.y + 1e-4f)
          << "frame " << frame << ": a guest at " << p.x << "," << p.y;
      const Vector3 t = g->TargetPos;
      ASSERT_TRUE(t.x >= kFloorX.x && t.x <= kFloorX.y && t.y >= kFloorY.x && t.y <= kFloorY.y) << t.x << "," << t.y;
      // Adds up guests times frames, not guests: one lying for 60 frames adds 60. Only whether it
      // stays zero matters.
      fallen += g->IsDie;
    }
  }
  // The regular beat stops at twenty guests, so thirty can only come from the buff.
  EXPECT_GE(most, 30) << "the buff crowded the floor";
  EXPECT_GT(fallen, 0);
}
