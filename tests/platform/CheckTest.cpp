// The two tiers of faults in code: a call the code should never make names its file, line and
// condition with its hint (debug builds stop there, release builds log it and return); a component
// whose collaborator is missing says so once as it wakes and switches itself off.
#include <gtest/gtest.h>

#include "platform/Check.h"
#include "platform/Log.h"
#include "tests/support/TestWorld.h"

namespace {
int Counted(int n) {
  CHECK_OR_RETURN(n > 0, "Counted called with " + std::to_string(n), "pass a count from 1", -1);
  return n;
}

TEST(Check, NamesTheFileLineAndConditionWithItsHint) {
  Log::Clear();
  EXPECT_EQ(Counted(2), 2);
  EXPECT_DEBUG_DEATH(EXPECT_EQ(Counted(0), -1),
                     "programming error: tests/platform/CheckTest.cpp:[0-9]+: n > 0 does not hold: Counted called "
                     "with 0 \\(pass a count from 1\\)");
#ifdef NDEBUG
  EXPECT_TRUE(Log::Contains("tests/platform/CheckTest.cpp:"));
#endif
}

struct Partner : Component {
  COMPONENT(Partner)
};

// Needs a Partner somewhere in the game; counts its updates.
struct Needy : Component {
  COMPONENT(Needy)
  Partner* partner = nullptr;
  int updates = 0;
  bool ready = false;
  void Awake() override {
    partner = Runtime::Current()->Find<Partner>();
    ready = Require({{partner, "Partner"}});
  }
  void Update() override { ++updates; }
};

TEST(Require, AMissingCollaboratorIsLoggedOnceAndSwitchesTheComponentOff) {
  TestWorld w(TestWorld::Fixtures());
  Log::Clear();
  auto* alone = w.rt->CreateObject("Alone")->AddComponent<Needy>();
  w.Frames(3);
  EXPECT_FALSE(alone->ready);
  EXPECT_FALSE(alone->enabled());
  EXPECT_EQ(alone->updates, 0);
  EXPECT_TRUE(Log::Contains("Needy（Alone）找不到 Partner，停用"));

  w.rt->CreateObject("Friend")->AddComponent<Partner>();
  auto* paired = w.rt->CreateObject("Paired")->AddComponent<Needy>();
  w.Frames(3);
  EXPECT_TRUE(paired->ready);
  EXPECT_TRUE(paired->enabled());
  EXPECT_EQ(paired->updates, 3);
  EXPECT_FALSE(Log::Contains("Needy（Paired）"));
}
}  // namespace
