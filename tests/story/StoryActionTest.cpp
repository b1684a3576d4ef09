// A line's stage action reaches the real story scene's effects: the scene wakes only once it is
// built, so the action control finds the shakes and the cross-fade built after it.
#include <gtest/gtest.h>

#include <cmath>

#include "story/StoryActionControl.h"
#include "story/StoryChangeBackGroundEffect.h"
#include "tests/story/StoryPlayerWorld.h"

TEST(StoryAction, LineActionsShakeTheStageAndFadeTheBackground) {
  struct Case {
    int action;
    const char* moves;  // the object that shakes, or null for the cross-fade
  };
  for (Case c : {Case{1, "Screen"}, Case{0, "Stage"}, Case{2, nullptr}}) {
    SCOPED_TRACE(c.action);
    StoryPlayerWorld w;
    std::vector<StoryDataClass> lines{StoryPlayerWorld::Say("門鈴響了。"), StoryPlayerWorld::End()};
    lines[0].action = c.action;
    lines[0].background = "Shop_Night";
    w.Play(lines);
    auto* actions = w.rt->Find<StoryActionControl>();
    ASSERT_NE(actions, nullptr);
    EXPECT_NE(actions->StoryShake_Control, nullptr);
    EXPECT_NE(actions->StoryChangeBackGround_Effect, nullptr);
    auto* fade = w.rt->Find<StoryChangeBackGroundEffect>();
    float travel = 0;
    for (int i = 0; i < 4; ++i) {
      w.Frame();
      for (const char* name : {"Screen", "Stage"}) {
        float x = std::fabs(w.rt->FindObject(name)->localPosition.x);
        if (c.moves && std::string(name) == c.moves) travel = std::max(travel, x);
        if (!c.moves || std::string(name) != c.moves) {
          EXPECT_EQ(x, 0) << name;
        }
      }
    }
    if (c.moves) {
      EXPECT_GT(travel, 1);
      EXPECT_FALSE(fade->running());
    } else {
      EXPECT_TRUE(fade->running());
      EXPECT_GT(fade->Value, 0);
      EXPECT_LT(fade->Value, 1);
    }
  }
}
