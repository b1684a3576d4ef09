// Anchored rectangles on canvases of other shapes: a layout written for the 720 x 1280 canvas keeps
// its top elements at the top, its bottom elements at the bottom and its full-screen layers full.
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Json.h"
#include "platform/Prefab.h"
#include "platform/RectTransform.h"
#include "tests/support/TestWorld.h"
#include "ui/UIFactory.h"

namespace {
Rect Placed(const RectTransform& r, Vector2 parent) {
  RectTransform::Placement p = r.Resolve(parent);
  // As a rectangle from the parent's top-left corner, the way a player sees it.
  return {p.center.x + parent.x / 2 - p.size.x / 2, p.center.y + parent.y / 2 - p.size.y / 2, p.size.x, p.size.y};
}

void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_FLOAT_EQ(got.x, want.x);
  EXPECT_FLOAT_EQ(got.y, want.y);
  EXPECT_FLOAT_EQ(got.w, want.w);
  EXPECT_FLOAT_EQ(got.h, want.h);
}

struct CanvasWorld : TestWorld {
  explicit CanvasWorld(int w, int h) {
    rt->screen.FitScreen(w, h);
    rt->RegisterScene("Main", 3, [](Runtime&) {});
    rt->LoadScene("Main");
    Frame();
    canvas = UIFactory::Canvas("Canvas");
  }
  GameObject* canvas = nullptr;
};
}  // namespace

TEST(RectTransform, AnchorsResolveAtEveryCanvasHeight) {
  struct Case {
    const char* what;
    Vector2 min, max, pivot, at, delta;
    Vector2 parent;
    Rect want;  // from the parent's top-left corner
  };
  const Vector2 design{720, 1280}, tall{720, 1560}, wide{960, 1280};
  const Case cases[] = {
      // A 700 x 168 panel 24 below the top edge, pivot at its top.
      {"top", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 24}, {700, 168}, design, {10, 24, 700, 168}},
      {"top", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 24}, {700, 168}, tall, {10, 24, 700, 168}},
      {"top", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 24}, {700, 168}, wide, {130, 24, 700, 168}},
      // A 132-tall button row whose centre is 84 above the bottom edge.
      {"bottom", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -84}, {600, 132}, design, {60, 1130, 600, 132}},
      {"bottom", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -84}, {600, 132}, tall, {60, 1410, 600, 132}},
      // Bottom-right corner pivot: the rectangle ends 10 short of the corner.
      {"corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, tall, {610, 1500, 100, 50}},
      // Full screen, and full screen less a 20 margin all round.
      {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, design, {0, 0, 720, 1280}},
      {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, tall, {0, 0, 720, 1560}},
      {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, tall, {20, 20, 680, 1520}},
      {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, wide, {0, 0, 960, 1280}},
      // A band across the top, 332 tall.
      {"top band", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 332}, tall, {0, 0, 720, 332}},
      {"top band", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 332}, wide, {0, 0, 960, 332}},
      // No anchors apart from the centre: stays centred as it was.
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {460, 460}, tall, {130, 490, 460, 460}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " in " + std::to_string(static_cast<int>(c.parent.x)) + " x " +
                 std::to_string(static_cast<int>(c.parent.y)));
    RectTransform r;
    r.anchorMin = c.min;
    r.anchorMax = c.max;
    r.pivot = c.pivot;
    r.anchoredPosition = c.at;
    r.sizeDelta = c.delta;
    ExpectRect(Placed(r, c.parent), c.want);
  }
}

TEST(RectTransform, DesignLayoutHoldsToItsEdgeOnTallAndWideCanvases) {
  // Written for the design canvas: a counters panel near the top, a button near the bottom and a
  // full-screen layer; on each canvas they keep their distance to their edge.
  struct Case {
    int w, h;  // the screen
    float canvasW, canvasH;
  };
  for (const Case& c : {Case{720, 1280, 720, 1280}, Case{1080, 2340, 720, 1560}, Case{1536, 2048, 960, 1280}}) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    CanvasWorld w(c.w, c.h);
    EXPECT_EQ(w.rt->screen.width, c.canvasW);
    EXPECT_EQ(w.rt->screen.height, c.canvasH);
    GameObject* top =
        UIFactory::Anchored(UIFactory::Rect(w.canvas, "Counters", {0, -548}, {700, 168}), UIFactory::Anchor::Top);
    GameObject* bottom = UIFactory::Anchored(UIFactory::Rect(w.canvas, "Work_Button", {172, 545}, {320, 112}),
                                             UIFactory::Anchor::Bottom);
    GameObject* band =
        UIFactory::Anchored(UIFactory::Rect(w.canvas, "Header", {0, -474}, {720, 332}), UIFactory::Anchor::TopBand);
    Image* fade = UIFactory::Cover(w.canvas, "SceneFade", {0, 0, 0, 1});
    const Rect t = top->GetComponent<RectTransform>()->WorldRect();
    EXPECT_FLOAT_EQ(t.y, 8);  // 640 - 548 - 84, as on the design canvas
    EXPECT_FLOAT_EQ(t.x + t.w / 2, c.canvasW / 2);
    const Rect b = bottom->GetComponent<RectTransform>()->WorldRect();
    EXPECT_FLOAT_EQ(c.canvasH - (b.y + b.h), 39);  // 640 - 545 - 56
    EXPECT_FLOAT_EQ(b.x + b.w / 2, c.canvasW / 2 + 172);
    ExpectRect(band->GetComponent<RectTransform>()->WorldRect(), {0, 0, c.canvasW, 332});
    ExpectRect(fade->rect()->WorldRect(), {0, 0, c.canvasW, c.canvasH});
  }
}

TEST(RectTransform, ControlsKeepClearOfTheNotchAndTheHomeIndicatorArtRunsUnder) {
  // A notch of 87 canvas units at the top and a home indicator of 63 at the bottom: the counters,
  // a bottom button and a top band move off the covered edges by that much, keeping their own
  // margin; an art band marked to run under stays at the edge; a stretched layer still covers all.
  CanvasWorld w(1170, 2532);
  w.rt->screen.safe = {87, 0, 63, 0};
  const float h = static_cast<float>(w.rt->screen.height);
  GameObject* top =
      UIFactory::Anchored(UIFactory::Rect(w.canvas, "Counters", {0, -548}, {700, 168}), UIFactory::Anchor::Top);
  GameObject* bottom =
      UIFactory::Anchored(UIFactory::Rect(w.canvas, "Work_Button", {172, 545}, {320, 112}), UIFactory::Anchor::Bottom);
  GameObject* band =
      UIFactory::Anchored(UIFactory::Rect(w.canvas, "SaveProblem", {0, -400}, {720, 110}), UIFactory::Anchor::TopBand);
  GameObject* art = UIFactory::Anchored(UIFactory::Rect(w.canvas, "EventHeader", {0, -474}, {720, 332}),
                                        UIFactory::Anchor::TopBand, UIFactory::Insets::Under);
  Image* fade = UIFactory::Cover(w.canvas, "SceneFade", {0, 0, 0, 1});
  EXPECT_FLOAT_EQ(top->GetComponent<RectTransform>()->WorldRect().y, 87 + 8);
  const Rect b = bottom->GetComponent<RectTransform>()->WorldRect();
  EXPECT_FLOAT_EQ(h - (b.y + b.h), 63 + 39);
  ExpectRect(band->GetComponent<RectTransform>()->WorldRect(), {0, 87 + 185, 720, 110});
  ExpectRect(art->GetComponent<RectTransform>()->WorldRect(), {0, 0, 720, 332});
  ExpectRect(fade->rect()->WorldRect(), {0, 0, 720, h});
}

TEST(RectTransform, AnchoredChildrenFollowTheirParentAndANewParent) {
  CanvasWorld w(1080, 2340);
  // A page stretched over the canvas, with a footer button anchored to its bottom, built while the
  // page was still a small rectangle: stretching the page moves the button with it.
  GameObject* page = UIFactory::Rect(w.canvas, "Page", {0, 0}, {10, 10});
  GameObject* button = UIFactory::Rect(page, "Close", {0, 0}, {200, 80});
  button->GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -20}, {200, 80});
  EXPECT_FLOAT_EQ(button->GetComponent<RectTransform>()->WorldRect().y, 780 + 5 - 100);
  page->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  EXPECT_FLOAT_EQ(button->GetComponent<RectTransform>()->WorldRect().y, 1560 - 100);

  // Moved under a short panel, the button sits at that panel's bottom instead.
  GameObject* panel = UIFactory::Rect(w.canvas, "Panel", {0, 0}, {600, 400});
  button->SetParent(panel);
  EXPECT_FLOAT_EQ(button->GetComponent<RectTransform>()->WorldRect().y, 780 + 200 - 100);
}

TEST(RectTransform, TemplatesCarryAnchors) {
  CanvasWorld w(1080, 2340);
  Json t;
  std::string error;
  ASSERT_TRUE(JsonCodec::Parse(R"({"name": "Node", "components": [{"type": "RectTransform", "size": [50, 50]}],
      "children": [
        {"name": "Fill", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}]},
        {"name": "Foot", "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                         "pivot": [0.5, 1], "sizeDelta": [100, 40]}]},
        {"name": "Bad", "components": [{"type": "RectTransform", "anchorMin": "top"}]}]})",
                               t, "test", error))
      << error;
  GameObject* node = Prefab::Instantiate(t, w.canvas, "Node.json");
  node->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  ExpectRect(node->FindChild("Fill")->GetComponent<RectTransform>()->WorldRect(), {0, 0, 720, 1560});
  ExpectRect(node->FindChild("Foot")->GetComponent<RectTransform>()->WorldRect(), {310, 1520, 100, 40});
  // A wrong anchor leaves the rectangle out with a line naming the file, rather than half set up.
  EXPECT_EQ(node->FindChild("Bad")->GetComponent<RectTransform>(), nullptr);
  EXPECT_TRUE(Log::Contains("Node.json"));
}

TEST(ScreenSettings, CanvasTakesTheScreensShape) {
  struct Case {
    int w, h, canvasW, canvasH;
    bool logged;
  };
  const Case cases[] = {
      {720, 1280, 720, 1280, false},   {1080, 1920, 720, 1280, false}, {1080, 2340, 720, 1560, false},
      {1080, 2400, 720, 1600, false},  {390, 844, 720, 1558, false},   {1536, 2048, 960, 1280, false},
      {1000, 1000, 1280, 1280, false},  // square: as tall as designed, the rest sideways
      {0, 0, 720, 1280, true},         {0, 1280, 720, 1280, true},     {-5, 800, 720, 1280, true},
      {1280, 720, 720, 1280, true},  // lying on its side: the design canvas, letterboxed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    Log::Clear();
    ScreenSettings s;
    s.FitScreen(c.w, c.h);
    EXPECT_EQ(s.width, c.canvasW);
    EXPECT_EQ(s.height, c.canvasH);
    EXPECT_EQ(Log::Contains("改用設計大小"), c.logged);
  }
}
