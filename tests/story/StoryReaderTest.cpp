// The reader's controls on the real story scene, pressed as touches: fast-forward over the lines
// this save has read, auto, and the backlog.
#include <gtest/gtest.h>

#include "core/StoredValue.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "story/StoryAuto.h"
#include "story/StoryLogPage.h"
#include "story/StoryPlayer.h"
#include "tests/story/StoryPlayerWorld.h"

namespace {
using W = StoryPlayerWorld;

StoryPlayer* ReaderPlayer(W& w) { return w.Reader(); }
bool Shown(W& w, const std::string& name) { return w.rt->FindObject(name) != nullptr; }
Vector2 CentreOf(W& w, const std::string& name) {
  GameObject* o = w.rt->FindObject(name);
  EXPECT_NE(o, nullptr) << name;
  if (!o) return {};
  Rect r = o->GetComponent<RectTransform>()->WorldRect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}
void Open(W& w, const std::vector<StoryDataClass>& lines) { w.OpenReader(lines); }
void Touch(W& w, const std::string& name) { w.Touch(name); }
void ReadOn(W& w) { w.ReadOn(); }
const std::vector<StoryDataClass>& Chapter(W& w, std::vector<StoryDataClass> lines) {
  return w.OwnChapter(std::move(lines));
}

TEST(StoryFastForward, RunsOverReadLinesAfterARestartAndStopsAtTheFirstUnreadOne) {
  W w;
  const auto& lines = w.library->Common_StoryData_List.at(0).StoryData_List;
  ASSERT_GT(lines.size(), 10u);
  Open(w, lines);
  for (int i = 0; i < 5; ++i) ReadOn(w);
  ASSERT_EQ(ReaderPlayer(w)->Index, 5);
  std::vector<ReadChapter> stored;
  ASSERT_TRUE(StoredValue::Read(w.prefs, "StoryReadLines", stored));
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Runs, (std::vector<int32_t>{0, 5}));  // lines 0 to 4, read from the start

  w.Relaunch();  // killed mid-chapter, started again
  Open(w, w.library->Common_StoryData_List.at(0).StoryData_List);
  EXPECT_FALSE(Shown(w, "Lit"));
  Touch(w, "StoryFastForward_Button");
  EXPECT_TRUE(Shown(w, "Lit"));
  int frames = 0;
  for (; frames < 120 && ReaderPlayer(w)->Index < 5; ++frames) w.Frame();
  EXPECT_LE(frames, 40) << "read lines go by several a second";
  ASSERT_EQ(ReaderPlayer(w)->Index, 5);
  EXPECT_FALSE(Shown(w, "Lit")) << "stopped at the first unread line";
  EXPECT_LT(ReaderPlayer(w)->Dialog_Txt->text.size(), ReaderPlayer(w)->Target_Str.size()) << "which types as usual";
  w.Seconds(2);
  EXPECT_EQ(ReaderPlayer(w)->Index, 5);
  // The backlog still has every line that went by.
  EXPECT_EQ(ReaderPlayer(w)->Backlog.lines().size(), 6u);
}

TEST(StoryFastForward, StopsAtEveryChoiceAndAtTheUnreadSideOfIt) {
  W w;
  const auto& lines = Chapter(w, {W::Say("開場"), W::Choice(2, 5), W::Say("甲一"), W::Say("甲二"), W::End(),
                                  W::Say("乙一"), W::Say("乙二"), W::End()});
  // The first play picks A: lines 0 to 3 are read.
  Open(w, lines);
  ReadOn(w);
  ReadOn(w);  // opens the choice page
  Touch(w, "Select_A");
  ReadOn(w);
  ASSERT_EQ(ReaderPlayer(w)->Index, 3);
  ReadOn(w);  // the end line: home

  Open(w, lines);
  Touch(w, "StoryFastForward_Button");
  w.Seconds(1);
  EXPECT_EQ(ReaderPlayer(w)->Index, 1);
  EXPECT_TRUE(Shown(w, "SelectPage")) << "a read choice opens its page and waits";
  EXPECT_FALSE(Shown(w, "Lit"));
  Touch(w, "Select_B");
  ASSERT_EQ(ReaderPlayer(w)->Index, 5);
  Touch(w, "StoryFastForward_Button");
  w.Seconds(1);
  EXPECT_EQ(ReaderPlayer(w)->Index, 5) << "B's side was never read";
  EXPECT_FALSE(Shown(w, "Lit"));
}

TEST(StoryFastForward, TheSpaceKeyAndTheDialogueAreaStillOnlyAdvance) {
  W w;
  const std::string line = "一句二十個字的台詞，打字要打上一段時間才會完。";
  const auto& lines = Chapter(w, {W::Say(line), W::Say(line), W::Say(line), W::End()});
  Open(w, lines);
  Touch(w, "Skip_Button");  // completes line 0
  EXPECT_EQ(ReaderPlayer(w)->Index, 0);
  Touch(w, "Skip_Button");
  EXPECT_EQ(ReaderPlayer(w)->Index, 1);
  w.rt->input.space = true;
  w.Frame();  // completes line 1
  w.rt->input.space = false;
  EXPECT_EQ(ReaderPlayer(w)->Index, 1);
}

TEST(StoryAuto, AdvancesAfterAPauseThatGrowsWithTheLineAndATouchStopsIt) {
  W w;
  const std::string longLine = "這一句比較長，要多等一下才會換到下一句。";
  const auto& lines = Chapter(w, {W::Say("短"), W::Say(longLine), W::Say("第三句"), W::Say("第四句"), W::End()});
  Open(w, lines);
  Touch(w, "StoryAuto_Button");
  auto* automatic = w.rt->Find<StoryAuto>();
  ASSERT_TRUE(automatic->Mode.running());
  const float shortPause = automatic->Pause(1);
  // Line 0 types in a frame or two, then waits its pause.
  w.Seconds(0.1f + shortPause - 0.2f);
  EXPECT_EQ(ReaderPlayer(w)->Index, 0);
  w.Seconds(0.3f);
  ASSERT_EQ(ReaderPlayer(w)->Index, 1);
  // The long line: typed out, then a longer pause.
  const float longPause = automatic->Pause(ReaderPlayer(w)->TargetLength());
  EXPECT_GT(longPause, shortPause + 1);
  while (!ReaderPlayer(w)->Typed()) w.Frame();
  w.Seconds(longPause - 0.3f);
  EXPECT_EQ(ReaderPlayer(w)->Index, 1);
  w.Seconds(0.5f);
  ASSERT_EQ(ReaderPlayer(w)->Index, 2);

  // A touch anywhere (here on the caption's place, which is the dialogue area) stops it.
  w.Tap({360, 100});
  w.Frame();
  EXPECT_FALSE(automatic->Mode.running());
  const int at = ReaderPlayer(w)->Index;
  w.Seconds(5);
  EXPECT_EQ(ReaderPlayer(w)->Index, at);
}

TEST(StoryAuto, TheTouchThatStopsItOnItsOwnButtonDoesNotStartItAgain) {
  W w;
  const auto& lines = Chapter(w, {W::Say("一"), W::Say("二"), W::End()});
  Open(w, lines);
  Touch(w, "StoryAuto_Button");
  auto* automatic = w.rt->Find<StoryAuto>();
  ASSERT_TRUE(automatic->Mode.running());
  // A finger held down for a few frames, as on a phone: the press stops it, the release clicks.
  const Vector2 at = CentreOf(w, "StoryAuto_Button");
  w.rt->PointerDown(at);
  w.Frames(3);
  EXPECT_FALSE(automatic->Mode.running());
  w.rt->PointerUp(at);
  w.Frame();
  EXPECT_FALSE(automatic->Mode.running());
  // The next press on it starts it.
  Touch(w, "StoryAuto_Button");
  EXPECT_TRUE(automatic->Mode.running());
}

TEST(StoryTextSpeed, TheStoredSpeedSetsTheTyping) {
  const struct {
    int speed;
    int framesForTenCharacters;  // at 60 frames a second, one character at most per frame
  } cases[] = {{0, 50}, {1, 30}, {2, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    W w;
    w.save->SetTextSpeed(c.speed);
    const auto& lines = Chapter(w, {W::Say("一二三四五六七八九十"), W::End()});
    w.Play(lines);
    int frames = 0;
    while (!ReaderPlayer(w)->Typed() || ReaderPlayer(w)->Dialog_Txt->text != ReaderPlayer(w)->Target_Str) {
      w.Frame();
      ++frames;
    }
    EXPECT_NEAR(frames, c.framesForTenCharacters, 3);
  }
}

std::vector<std::string> Entries(W& w, const char* part) {
  std::vector<std::string> out;
  GameObject* content = w.rt->FindObject("StoryLog_Content");
  if (!content) return out;
  for (const auto& entry : content->children()) {
    if (entry->destroyed()) continue;
    GameObject* t = entry->FindChild(part);
    out.push_back(t ? t->GetComponent<Text>()->text : "");
  }
  return out;
}

TEST(StoryBacklog, HoldsTheLastHundredLinesWithTheirSpeakersNewestInView) {
  W w;
  std::vector<StoryDataClass> script;
  for (int i = 0; i < 120; ++i) script.push_back(W::Say("第" + std::to_string(i) + "句，@", i % 2 ? "阿星" : "-1"));
  script.push_back(W::End());
  const auto& lines = Chapter(w, script);
  Open(w, lines);
  for (int i = 0; i < 119; ++i) ReadOn(w);
  ASSERT_EQ(ReaderPlayer(w)->Index, 119);
  Touch(w, "StoryLog_Button");
  ASSERT_TRUE(Shown(w, "StoryLog_Page"));
  auto said = Entries(w, "Line"), speakers = Entries(w, "Speaker");
  ASSERT_EQ(said.size(), 100u);
  EXPECT_EQ(said.front(), "第20句，阿明星");
  EXPECT_EQ(said.back(), "第119句，阿明星");
  EXPECT_EQ(speakers.front(), "") << "narration has no speaker";
  EXPECT_EQ(speakers[1], "阿星");
  // The newest line sits inside the list's window.
  Rect view = w.rt->FindObject("StoryLog_View")->GetComponent<RectTransform>()->WorldRect();
  GameObject* content = w.rt->FindObject("StoryLog_Content");
  Rect last = content->children().back()->GetComponent<RectTransform>()->WorldRect();
  EXPECT_GE(last.y, view.y);
  EXPECT_LE(last.y + last.h, view.y + view.h + 1);

  // The story waits under the page, even with the space key held.
  w.rt->input.space = true;
  w.Frames(3);
  w.rt->input.space = false;
  EXPECT_EQ(ReaderPlayer(w)->Index, 119);
  // A touch on the panel away from its lines (its title) stays there; one outside closes the page
  // and does not advance. (A touch on a line rolls back to it: StoryRollback's tests.)
  Rect title = w.rt->FindObject("StoryLog_Panel")->FindChild("Title")->GetComponent<RectTransform>()->WorldRect();
  w.Tap({title.x + title.w / 2, title.y + title.h / 2});
  w.Frame();
  EXPECT_TRUE(Shown(w, "StoryLog_Page"));
  w.Tap({360, 60});
  w.Frame();
  EXPECT_FALSE(Shown(w, "StoryLog_Page"));
  EXPECT_EQ(ReaderPlayer(w)->Index, 119);
}

TEST(StoryBacklog, ASwipeDownOnTheDialogueOpensItAWobbleStillAdvances) {
  struct Case {
    const char* what;
    Vector2 to;
    bool opens;
  } cases[] = {{"down", {370, 900}, true}, {"sideways", {560, 720}, false}, {"up", {360, 560}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    W w;
    const auto& lines = Chapter(w, {W::Say("一"), W::Say("二"), W::End()});
    Open(w, lines);
    while (!ReaderPlayer(w)->Typed()) w.Frame();
    const Vector2 from{360, 700};
    w.rt->PointerDown(from);
    for (int i = 1; i <= 6; ++i) {
      w.rt->PointerMove(from + (c.to - from) * (i / 6.f));
      w.Frame();
    }
    w.rt->PointerUp(c.to);
    w.Frame();
    EXPECT_EQ(Shown(w, "StoryLog_Page"), c.opens);
    EXPECT_EQ(ReaderPlayer(w)->Index, c.opens ? 0 : 1);
  }
}
}  // namespace
