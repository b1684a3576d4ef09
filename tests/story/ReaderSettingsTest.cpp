// The reading settings on the real story scene: unread lines skipped, auto and fast-forward after a
// choice, auto's speed, reduced motion and the text size.
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "story/StoryAuto.h"
#include "story/StoryChangeBackGroundEffect.h"
#include "story/StoryFastForward.h"
#include "story/StoryPlayer.h"
#include "tests/story/StoryPlayerWorld.h"

namespace {
using W = StoryPlayerWorld;

// Runs the story scene headless once per settings value and reads the outcome from its objects.
// Each case builds its own world, stores the setting, replaces the library's first common chapter,
// opens the reader and drives it by touches and counted frames. A fresh world keeps one case's
// settings and reading position out of the next. The small helpers here look objects up by name,
// so renaming a scene object breaks the tests that use it.
bool Up(W& w, const std::string& name) { return w.rt->FindObject(name) != nullptr; }
bool FastForwardLit(W& w) { return w.rt->FindObject("StoryFastForward_Button")->FindChild("Lit")->activeSelf(); }

TEST(ReaderSkipUnread, FastForwardPassesUnreadLinesAndStillStopsAtTheChoice) {
  const struct {
    int skipUnread;
    // The line index reached after two seconds: 0 means fast-forward did not leave the first
    // unread line, 3 is the choice line.
    int stopsAt;
  } cases[] = {{0, 0}, {1, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skipUnread);
    W w;
    w.save->SetSetting(PlayerSetting::SkipUnread, c.skipUnread);
    // The reader is given a pointer to these lines, not a copy, so they must outlive the scene.
    // The reference leads to the library's own chapter, which lives as long as the world.
    const auto& lines = w.OwnChapter({W::Say("沒讀過一"), W::Say("沒讀過二"), W::Say("沒讀過三"), W::Choice(5, 5),
                                      W::Say("不會到"), W::Say("之後"), W::End()});
    w.OpenReader(lines);
    w.Touch("StoryFastForward_Button");
    w.Seconds(2);
    EXPECT_EQ(w.Reader()->Index, c.stopsAt);
    EXPECT_EQ(Up(w, "SelectPage"), c.skipUnread == 1) << "the choice's page waits for the pick";
    EXPECT_FALSE(FastForwardLit(w));
  }
}

TEST(ReaderContinueAfterChoice, AutoAndFastForwardGoOnAfterThePickOnlyWhenAsked) {
  const struct {
    const char* mode;
    int goOn;
    bool runsAfter;
  } cases[] = {{"StoryFastForward_Button", 0, false},
               {"StoryFastForward_Button", 1, true},
               {"StoryAuto_Button", 0, false},
               {"StoryAuto_Button", 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.goOn));
    W w;
    w.save->SetSetting(PlayerSetting::SkipUnread, 1);
    w.save->SetSetting(PlayerSetting::ContinueAfterChoice, c.goOn);
    const auto& lines = w.OwnChapter({W::Say("一"), W::Choice(2, 2), W::Say("選完了"), W::Say("再一句"),
                                      W::Say("又一句"), W::Say("還有一句"), W::End()});
    w.OpenReader(lines);
    w.Touch(c.mode);
    // Ends as soon as the page opens; the 600-frame cap turns a reader that stalls into a failure
    // instead of an endless loop.
    for (int i = 0; i < 600 && !Up(w, "SelectPage"); ++i) w.Frame();
    ASSERT_TRUE(Up(w, "SelectPage"));
    EXPECT_EQ(w.Reader()->Index, 1);
    w.Touch("Select_A");
    ASSERT_EQ(w.Reader()->Index, 2);
    // Eight seconds, or until it has read to the chapter's end and gone home.
    for (int i = 0; i < 480 && w.Reader() && w.Reader()->Index < 3; ++i) w.Frame();
    // The reader is gone once the chapter has ended and the home scene has loaded, so a null
    // reader counts as having gone on.
    const bool wentOn = !w.Reader() || w.Reader()->Index >= 3;
    EXPECT_EQ(wentOn, c.runsAfter);
  }
}

TEST(ReaderAutoSpeed, SetsAutosPause) {
  const struct {
    int speed;
    float scale;
  } cases[] = {{0, 1.6f}, {1, 1.0f}, {2, 0.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    W w;
    w.save->SetSetting(PlayerSetting::AutoSpeed, c.speed);
    const auto& lines = w.OwnChapter({W::Say("短"), W::Say("第二句"), W::End()});
    w.OpenReader(lines);
    w.Touch("StoryAuto_Button");
    // Pause gives the unscaled time, and the case's factor is applied here. If it gave 2 s, speed
    // 0 would mean 3.2 s, checked at 3.05 s and 3.35 s.
    const float pause = w.rt->Find<StoryAuto>()->Pause(1) * c.scale;
    w.Seconds(pause - 0.15f);
    EXPECT_EQ(w.Reader()->Index, 0);
    w.Seconds(0.3f);
    EXPECT_EQ(w.Reader()->Index, 1);
  }
}

// Shakes of both targets on several lines, and a background change: what reduced motion changes.
std::vector<StoryDataClass> ShakingChapter() {
  std::vector<StoryDataClass> l;
  for (int i = 0; i < 4; ++i) {
    StoryDataClass s = W::Say("晃！");
    s.action = i % 2;
    s.background = i % 2 ? "Street" : "Shop_Day";
    l.push_back(s);
  }
  StoryDataClass fade = W::Say("天黑了。");
  fade.action = 2;
  fade.background = "Shop_Night";
  l.push_back(fade);
  l.push_back(W::End());
  return l;
}

TEST(ReaderReducedMotion, TheShakenObjectsStayStillThroughTheChaptersShakes) {
  for (int reduced : {0, 1}) {
    SCOPED_TRACE(reduced);
    W w;
    w.save->SetSetting(PlayerSetting::ReducedMotion, reduced);
    // Checked before the scene opens: storing the setting must update the screen flag by itself.
    EXPECT_EQ(w.rt->screen.reducedMotion, reduced == 1);
    w.OpenReader(w.OwnChapter(ShakingChapter()));
    GameObject* screen = w.rt->FindObject("Screen");
    GameObject* stage = w.rt->FindObject("Stage");
    float moved = 0;
    for (int line = 0; line < 4; ++line) {
      for (int f = 0; f < 40; ++f) {
        w.Frame();
        // Keeps the largest sideways offset of either object over all four lines, so one moved
        // frame is enough to fail the reduced case.
        moved = std::max({moved, std::abs(screen->localPosition.x), std::abs(stage->localPosition.x)});
      }
      w.ReadOn();
    }
    if (reduced)
      EXPECT_EQ(moved, 0.f) << "neither the screen nor the stage moves";
    else
      EXPECT_GT(moved, 1.f) << "the shakes play as ever";
    // The cross-fade of the last line: 0.2 s with reduced motion, 0.5 s without.
    auto* fade = w.rt->Find<StoryChangeBackGroundEffect>();
    ASSERT_EQ(w.Reader()->Index, 4);
    ASSERT_TRUE(fade->enabled());
    // 0.25 s lies between the two fade lengths, so only the full fade still runs; 0.3 s more
    // passes the end of both.
    w.Seconds(0.25f);
    EXPECT_EQ(fade->enabled(), reduced == 0);
    w.Seconds(0.3f);
    EXPECT_FALSE(fade->enabled());
  }
}

TEST(ReaderTextSize, ScalesTheDialogueTheNamePlateAndTheBacklog) {
  const struct {
    // Expected sizes are listed per text because no single factor fits: from size 1 to 0 the
    // dialogue goes 32 to 27, the name 30 to 26.
    int size;
    int dialogue, name, backlog;
  } cases[] = {{0, 27, 26, 22}, {1, 32, 30, 26}, {2, 40, 38, 33}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    W w;
    w.save->SetSetting(PlayerSetting::TextSize, c.size);
    w.OpenReader(w.OwnChapter({W::Say("你好。", "阿星"), W::Say("再見。"), W::End()}));
    EXPECT_EQ(w.Reader()->Dialog_Txt->fontSize, c.dialogue);
    EXPECT_EQ(w.Reader()->Name_Txt->fontSize, c.name);
    w.Touch("StoryLog_Button");
    GameObject* entry = w.rt->FindObject("StoryLog_Entry_0");
    // Stops here if the backlog has no first entry, since the next line reads through the pointer.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->FindChild("Line")->GetComponent<Text>()->fontSize, c.backlog);
  }
}
}  // namespace
