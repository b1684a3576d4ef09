// Pointer input on UI: presses, clicks, drags past the threshold, and the scroll view they drive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Json.h"
#include "platform/ScrollRect.h"
#include "tests/support/TestWorld.h"
#include "ui/UIFactory.h"

namespace {
// Records the pointer hooks its object receives.
struct PointerLog : Component {
  COMPONENT(PointerLog)
  std::vector<std::string> calls;
  void OnPointerDown(Vector2) override { calls.push_back("down"); }
  void OnPointerUp(Vector2) override { calls.push_back("up"); }
  void OnPointerClick(Vector2) override { calls.push_back("click"); }
};

// A 600 x 400 scroll view centred on the screen (y 440..840) over content of the given height, with
// a button near the content's top (screen y 500) and a lone button outside the view (screen y 1100).
struct ScrollWorld {
  TestWorld w{TestWorld::Fixtures()};
  ScrollRect* scroll = nullptr;
  GameObject* content = nullptr;
  Button* item = nullptr;
  Button* lone = nullptr;
  PointerLog* itemLog = nullptr;
  int itemClicks = 0, loneClicks = 0;

  explicit ScrollWorld(float contentHeight = 1000) {
    GameObject* canvas = UIFactory::Canvas("Canvas");
    Image* backdrop = UIFactory::Picture(canvas, "View", "", {0, 0}, {600, 400});
    backdrop->raycastTarget = true;  // presses between the items still drag the view
    GameObject* view = backdrop->gameObject();
    scroll = view->AddComponent<ScrollRect>();
    content = UIFactory::Rect(view, "Content", {0, contentHeight / 2 - 200}, {600, contentHeight});
    scroll->content = content->GetComponent<RectTransform>();
    item = UIFactory::MakeButton(content, "Item", "", "項目", {0, 60 - contentHeight / 2}, {400, 100});
    item->onClick.AddPersistentListener([this] { ++itemClicks; });
    itemLog = item->gameObject()->AddComponent<PointerLog>();
    lone = UIFactory::MakeButton(canvas, "Lone", "", "按鈕", {0, 460}, {400, 100});
    lone->onClick.AddPersistentListener([this] { ++loneClicks; });
    w.Frame();
  }
  float Top() const { return content->GetComponent<RectTransform>()->WorldRect().y; }
  // Down at from, moved in equal steps over frames, up at to; then one more frame.
  void Drag(Vector2 from, Vector2 to, int frames) {
    w.rt->PointerDown(from);
    for (int i = 1; i <= frames; ++i) {
      w.rt->PointerMove(from + (to - from) * (static_cast<float>(i) / frames));
      w.Frame();
    }
    w.rt->PointerUp(to);
    w.Frame();
  }
};
}  // namespace

TEST(Pointer, ClickOnlyWhenThePressDidNotTurnIntoADrag) {
  struct Case {
    const char* name;
    Vector2 from, to;
    int itemClicks, loneClicks;
    std::vector<std::string> itemCalls;
  };
  for (const Case& c : {
           Case{"tap on the item", {360, 500}, {360, 500}, 1, 0, {"down", "up", "click"}},
           Case{"slip under the threshold", {360, 500}, {366, 506}, 1, 0, {"down", "up", "click"}},
           Case{"drag in the scroll view", {360, 520}, {360, 470}, 0, 0, {"down", "up"}},
           Case{"lone button, moved but released on it", {300, 1100}, {400, 1120}, 0, 1, {}},
           Case{"lone button, released off it", {360, 1100}, {360, 1300}, 0, 0, {}},
       }) {
    SCOPED_TRACE(c.name);
    ScrollWorld s;
    s.Drag(c.from, c.to, 5);
    EXPECT_EQ(s.itemClicks, c.itemClicks);
    EXPECT_EQ(s.loneClicks, c.loneClicks);
    EXPECT_EQ(s.itemLog->calls, c.itemCalls);
  }
}

// A 200 x 40 button at screen y 620..660 gets a 200 x 80 touch area (y 600..680); a press and its
// release anywhere in it is a click, as the layout check counts it, and nowhere else.
TEST(Pointer, AReleaseInASmallButtonsTouchAreaIsAClick) {
  const struct {
    const char* name;
    Vector2 down, up;
    int clicks;
  } cases[] = {
      {"on the art", {360, 640}, {360, 640}, 1},
      {"pressed on the art, released in the area below it", {360, 640}, {362, 676}, 1},
      {"both in the area above the art", {360, 604}, {358, 606}, 1},
      {"released past the area", {360, 640}, {362, 684}, 0},
      {"pressed past the area", {360, 596}, {360, 640}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld w{TestWorld::Fixtures()};
    GameObject* canvas = UIFactory::Canvas("Canvas");
    Button* small = UIFactory::MakeButton(canvas, "Small", "", "小", {0, 0}, {200, 40});
    int clicks = 0;
    small->onClick.AddPersistentListener([&clicks] { ++clicks; });
    w.Frame();
    w.rt->PointerDown(c.down);
    w.rt->PointerUp(c.up);
    w.Frame();
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST(Pointer, DraggedContentFollowsTheFingerWithinItsEnds) {
  struct Case {
    const char* name;
    float contentHeight, dy, movedBy;
  };
  for (const Case& c : {
           Case{"up within range", 1000, -120, -120},
           Case{"down past the top", 1000, 200, 0},
           Case{"up past the bottom", 1000, -900, -600},
           Case{"short content stays", 300, -200, 0},
       }) {
    SCOPED_TRACE(c.name);
    ScrollWorld s(c.contentHeight);
    s.scroll->inertia = false;
    float top = s.Top();
    s.Drag({360, 700}, {360, 700 + c.dy}, 6);
    EXPECT_NEAR(s.Top() - top, c.movedBy, 0.01f);
  }
}

TEST(Pointer, ReleasedScrollGlidesOnThenStops) {
  ScrollWorld s(3000);
  float top = s.Top();
  s.Drag({360, 800}, {360, 600}, 4);  // quick: 50 px a frame
  float released = s.Top();
  EXPECT_LT(s.scroll->velocity, -1000);
  s.w.Frame();
  EXPECT_LT(s.Top(), released);  // keeps moving the same way
  s.w.Seconds(6);
  EXPECT_EQ(s.scroll->velocity, 0);
  float rest = s.Top();
  s.w.Frames(10);
  EXPECT_EQ(s.Top(), rest);
  EXPECT_GT(rest - top, -2600);  // never beyond the bottom end
  // Flung hard at the end, it stops there.
  s.Drag({360, 840}, {360, 450}, 2);
  s.w.Seconds(6);
  EXPECT_NEAR(s.scroll->verticalNormalizedPosition(), 0, 1e-4);
  EXPECT_NEAR(s.content->GetComponent<RectTransform>()->WorldRect().y + 3000, 840, 0.01f);
}

TEST(Pointer, ScriptDragStepPressesMovesAndLetsGo) {
  ScrollWorld s;
  s.scroll->inertia = false;
  ScriptRunner runner(*s.w.rt, s.w.clock, 1.0 / 60, nullptr);
  std::string error;
  float top = s.Top();
  ASSERT_EQ(runner.Run(Json::parse(R"([{"drag": [[360, 700], [360, 550]], "frames": 5}])"), ".", error), 0) << error;
  EXPECT_NEAR(s.Top() - top, -150, 0.01f);
  EXPECT_FALSE(s.w.rt->input.pointerDown);
  // A drag without its end point is a malformed script: status 2, like every malformed step.
  EXPECT_EQ(runner.Run(Json::parse(R"([{"drag": [[360, 700]], "frames": 5}])"), ".", error), 2);
}
