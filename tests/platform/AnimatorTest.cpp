#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/SpriteRenderer.h"
#include "tests/support/FakePng.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {
struct AnimatorTest : ::testing::Test {
  TempDir dir;
  std::unique_ptr<TestWorld> w;
  Animator* anim = nullptr;
  SpriteRenderer* sr = nullptr;
  void SetUp() override {
    for (auto f : {"W0", "W1", "I0", "H0", "R0", "X0"}) dir.Write(std::string("Image/") + f + ".png", FakePng());
    dir.Write("Anim/Base.json", R"({"default":"Walk","states":[
      {"name":"Walk","frames":["Image/W0","Image/W1"],"fps":10,"loop":true},
      {"name":"Idle","frames":["Image/I0"]},
      {"name":"Hit","frames":["Image/H0"],"loop":false},
      {"name":"Revival","frames":["Image/R0"],"fps":2,"loop":false,"next":"Idle"}],
      "transitions":[{"from":"*","to":"Hit","trigger":"Hit"},{"from":"Hit","to":"Revival","trigger":"Revival"},
      {"from":"Idle","to":"Walk","bool":"IsWalk","value":true},{"from":"Walk","to":"Idle","bool":"IsWalk","value":false}]})");
    dir.Write("Anim/Over.json", R"({"overrides":"Anim/Base","states":[{"name":"Idle","frames":["Image/X0"]}]})");
    w = std::make_unique<TestWorld>(dir.str());
    GameObject* o = w->rt->CreateObject("g");
    sr = o->AddComponent<SpriteRenderer>();
    anim = o->AddComponent<Animator>();
  }
};
}  // namespace

TEST_F(AnimatorTest, LoopsFramesAtTheirRateAndSpeed) {
  anim->SetController("Anim/Base");
  anim->SetBool("IsWalk", true);
  EXPECT_EQ(sr->sprite->name, "W0");
  w->Frames(7);  // 0.117 s at 10 fps
  EXPECT_EQ(sr->sprite->name, "W1");
  anim->speed = 2;
  w->Frames(3);  // +0.1 s at double speed: a full extra frame, back to W0... W1
  EXPECT_EQ(anim->currentState(), "Walk");
}

TEST_F(AnimatorTest, TriggersWaitUntilConsumedAndNonLoopingStatesMoveOn) {
  anim->SetController("Anim/Base");
  anim->SetBool("IsWalk", true);
  anim->SetTrigger("Revival");  // no transition from Walk: stays armed
  EXPECT_EQ(anim->currentState(), "Walk");
  anim->SetTrigger("Hit");
  EXPECT_EQ(anim->currentState(), "Revival");  // Hit, then the armed Revival at once
  anim->SetBool("IsWalk", false);
  w->Seconds(0.6f);
  EXPECT_EQ(anim->currentState(), "Idle");
}

TEST_F(AnimatorTest, OverrideSetKeepsBaseStatesAndReplacesFrames) {
  auto set = AnimationSet::Load("Anim/Over");
  ASSERT_TRUE(set);
  EXPECT_EQ(set->basePath, "Anim/Base");
  anim->SetController(set);
  anim->SetBool("IsWalk", false);
  EXPECT_EQ(anim->currentState(), "Idle");
  EXPECT_EQ(sr->sprite->name, "X0");
  anim->SetTrigger("Hit");
  EXPECT_EQ(sr->sprite->name, "H0");
}

// Rates from content: one of zero or below is refused with its file and key (the state is left
// out); a very high one, held for a long time, still shows one of the state's frames.
TEST_F(AnimatorTest, FrameRateOutsideReasonIsRefusedOrKeptInRange) {
  struct Case {
    const char* fps;
    bool kept;
  } cases[] = {{"-7", false}, {"0", false}, {"1e38", true}, {"0.001", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fps);
    const std::string path = std::string("Anim/Rate") + (c.kept ? "K" : "R") + c.fps;
    dir.Write(
        path + ".json",
        std::string(R"({"states":[{"name":"Walk","frames":["Image/W0","Image/W1","Image/I0"],"fps":)") + c.fps + "}]}");
    Log::Clear();
    auto set = AnimationSet::Load(path);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->FindState("Walk") != nullptr, c.kept);
    EXPECT_EQ(Log::Contains(path + ": states[0].fps: expected a number above 0"), !c.kept);
    if (!c.kept) continue;
    anim->SetController(set);
    w->Seconds(2);
    ASSERT_TRUE(sr->sprite);
    EXPECT_NE(std::string("W0 W1 I0").find(sr->sprite->name), std::string::npos);
  }
}

// A frame looks nothing up by name, but what a transition reads is still read when it changes: a
// chain of bool transitions longer than one call's hops goes on at the next frame, and a state
// entered on its own (next) takes its transitions in the frame it is entered.
TEST_F(AnimatorTest, TransitionsLeftOverOrOpenedByANextStateAreTakenInTheFrame) {
  dir.Write("Anim/Chain.json", R"({"default":"S0","states":[{"name":"S0","frames":["Image/W0"]},
    {"name":"S1","frames":["Image/W0"]},{"name":"S2","frames":["Image/W0"]},{"name":"S3","frames":["Image/W0"]},
    {"name":"S4","frames":["Image/W0"]},{"name":"S5","frames":["Image/W1"]},
    {"name":"Once","frames":["Image/H0"],"fps":10,"loop":false,"next":"S0"}],
    "transitions":[{"from":"S0","to":"S1","bool":"Go"},{"from":"S1","to":"S2","bool":"Go"},
    {"from":"S2","to":"S3","bool":"Go"},{"from":"S3","to":"S4","bool":"Go"},{"from":"S4","to":"S5","bool":"Go"},
    {"from":"*","to":"Once","trigger":"Once"}]})");
  anim->SetController("Anim/Chain");
  anim->SetBool("Go", true);
  EXPECT_EQ(anim->currentState(), "S4");  // four hops in one call
  w->Frame();
  EXPECT_EQ(anim->currentState(), "S5");
  EXPECT_EQ(sr->sprite->name, "W1");
  w->Frames(3);
  EXPECT_EQ(anim->currentState(), "S5");
  anim->SetTrigger("Once");
  EXPECT_EQ(anim->currentState(), "Once");
  w->Frames(7);  // past its one frame: on to S0, whose Go transitions run from that frame on
  EXPECT_EQ(anim->currentState(), "S5");
}
