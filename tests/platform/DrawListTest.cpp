#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/DrawList.h"
#include "platform/RectMask2D.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "tests/support/TestWorld.h"
#include "ui/UIFactory.h"

namespace {
// Pictures are told apart by their colour's red part, which the tests set to a tag.
std::vector<int> ImageTags(const DrawList& list) {
  // Rounding matters: a tag divided by 100 is rarely exact in binary, and a bare cast would cut a
  // value just under a whole number down to the one below.
  std::vector<int> tags;
  for (auto& item : list.items)
    if (auto* d = std::get_if<ImageDraw>(&item)) tags.push_back(static_cast<int>(std::lround(d->color.r * 100)));
  return tags;
}

// Alpha stays at 1 because a fully clear picture never reaches the list. Tag(3) gives a red of
// 0.03, read back as 3.
Color Tag(int t) { return {t / 100.f, 1, 1, 1}; }

class DrawListTest : public ::testing::Test {
 protected:
  TestWorld w;
  std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
  DrawList list;
  void SetUp() override {
    // These pixels come to 1 by 2 world units, the shape the first test measures.
    sprite->width = 128, sprite->height = 256;
    // No world is passed, so the fixture's world must already exist. The colour becomes the list's
    // background.
    UIFactory::WorldCamera({0.1f, 0.2f, 0.3f, 1});
  }
};

TEST_F(DrawListTest, WorldSpritesBySortingOrderThenFartherFirstThenHierarchy) {
  struct Case {
    int tag, order;
    float z;
  };
  // In hierarchy order; drawn: order 0 far (2), order 0 near (1 then 4, tied), order 5 (3).
  const Case cases[] = {{1, 0, 0.f}, {2, 0, 3.f}, {3, 5, 9.f}, {4, 0, 0.f}};
  for (const Case& c : cases) {
    auto* sr = w.rt->CreateObject("s")->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = c.order;
    sr->color = Tag(c.tag);
    sr->gameObject()->localPosition = {0, 0, c.z};
  }
  w.Frame();
  list.Build(*w.rt);
  std::vector<int> drawn;
  for (auto& item : list.items)
    if (auto* d = std::get_if<SpriteDraw>(&item)) drawn.push_back(static_cast<int>(std::lround(d->color.r * 100)));
  // Tag 3 is the farthest at z 9 but still comes last, since sorting order is compared before
  // distance.
  EXPECT_EQ(drawn, (std::vector<int>{2, 1, 4, 3}));
  EXPECT_FLOAT_EQ(list.background.b, 0.3f);
  // Standing on its position: the bottom centre of a 1 x 2 unit picture at the screen's centre.
  auto& first = std::get<SpriteDraw>(list.items.front());
  // The front item is tag 2. Its z of 3 affects the order but not where it stands.
  EXPECT_NEAR(first.rect.x + first.rect.w / 2, 360, 0.01);
  EXPECT_NEAR(first.rect.y + first.rect.h, 640, 0.01);
  // Only the ratio is checked, so the test does not depend on the camera's scale.
  EXPECT_NEAR(first.rect.h, 2 * first.rect.w, 0.01);
}

TEST_F(DrawListTest, CanvasesBySortingOrderAndACanvasInACanvasOnce) {
  GameObject* a = UIFactory::Canvas("A", 5);
  UIFactory::Picture(a, "a1", "", {0, 0}, {10, 10}, Tag(1));
  GameObject* b = UIFactory::Canvas("B", 0);
  UIFactory::Picture(b, "b1", "", {0, 0}, {10, 10}, Tag(2));
  GameObject* c = UIFactory::Canvas("C", 10, b);  // inside B, above A
  UIFactory::Picture(c, "c1", "", {0, 0}, {10, 10}, Tag(3));
  UIFactory::Picture(b, "b2", "", {0, 0}, {10, 10}, Tag(4));
  GameObject* hidden = UIFactory::Picture(b, "off", "", {0, 0}, {10, 10}, Tag(5))->gameObject();
  hidden->SetActive(false);
  w.Frame();
  list.Build(*w.rt);
  // B at 0 gives 2 and 4, A at 5 gives 1, C at 10 gives 3. C lies between b1 and b2 in the
  // hierarchy, so walking B must pass over it or 3 would appear early or twice. Tag 5 is inactive
  // and left out.
  EXPECT_EQ(ImageTags(list), (std::vector<int>{2, 4, 1, 3}));
}

TEST_F(DrawListTest, ImagesCarryTintFillAndDissolveAndVanishWhenClear) {
  GameObject* canvas = UIFactory::Canvas("Canvas");
  Button* b = UIFactory::MakeButton(canvas, "B", "", "", {0, 0}, {200, 100});
  b->SetInteractable(false);
  Image* bar = UIFactory::Picture(canvas, "bar", "", {0, 0}, {100, 20}, {1, 1, 1, 1});
  bar->fillMethod = Image::FillMethod::Horizontal;
  // Beyond the full range on purpose: the draw item must carry it clamped to 1.
  bar->fillAmount = 1.5f;
  bar->fillOrigin = 1;
  Image* fading = UIFactory::Picture(canvas, "fading", "", {0, 0}, {100, 20}, {1, 1, 1, 1});
  fading->sprite = sprite;
  fading->SetFloat("_Amount", 0.25f);
  Image* gone = UIFactory::Picture(canvas, "gone", "", {0, 0}, {100, 20}, {1, 1, 1, 1});
  gone->sprite = sprite;
  // At 1 the picture has dissolved completely and gets no draw item, whereas 0.25 above is passed
  // on as the item's dissolve.
  gone->SetFloat("_Amount", 1);
  UIFactory::Picture(canvas, "clear", "", {0, 0}, {100, 20}, {1, 1, 1, 0});
  w.Frame();
  list.Build(*w.rt);
  std::vector<ImageDraw> images;
  for (auto& item : list.items)
    if (auto* d = std::get_if<ImageDraw>(&item)) images.push_back(*d);
  // Five pictures were made; the dissolved one and the one with zero alpha drop out, leaving
  // button, bar and fading in that order. The indexing below needs exactly these.
  ASSERT_EQ(images.size(), 3u);
  EXPECT_FLOAT_EQ(images[0].color.a, b->disabledColor.a);
  EXPECT_EQ(images[1].fillMethod, Image::FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(images[1].fillAmount, 1);
  EXPECT_EQ(images[1].fillOrigin, 1);
  EXPECT_FLOAT_EQ(images[2].dissolve, 0.25f);
  // The item holds a plain pointer, so the sprite has to outlive the list; the fixture declares it
  // before the list and so destroys it later.
  EXPECT_EQ(images[2].sprite, sprite.get());
}

TEST_F(DrawListTest, MasksClipTheirChildrenToTheOverlapAndThenLetGo) {
  GameObject* canvas = UIFactory::Canvas("Canvas");
  GameObject* outer = UIFactory::Rect(canvas, "outer", {0, 0}, {200, 200});  // 260..460 x 540..740
  outer->AddComponent<RectMask2D>();
  // Its right part sticks out of the outer mask: 360..560 cut by 260..460 leaves 360..460, while
  // 590..690 already fits. Hence the clip of 100 by 100 below.
  GameObject* inner = UIFactory::Rect(outer, "inner", {100, 0}, {200, 100});  // 360..560 x 590..690
  inner->AddComponent<RectMask2D>();
  UIFactory::Picture(inner, "deep", "", {0, 0}, {50, 50}, Tag(1));
  UIFactory::Picture(outer, "shallow", "", {0, 0}, {50, 50}, Tag(2));
  UIFactory::Picture(canvas, "free", "", {0, 0}, {50, 50}, Tag(3));
  w.Frame();
  list.Build(*w.rt);
  std::vector<std::string> seen;
  for (auto& item : list.items) {
    if (auto* c = std::get_if<ClipDraw>(&item)) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "clip %g %g %g %g", c->rect.x, c->rect.y, c->rect.w, c->rect.h);
      seen.push_back(c->on ? buf : "unclip");
    } else if (auto* d = std::get_if<ImageDraw>(&item)) {
      seen.push_back("image " + std::to_string(static_cast<int>(std::lround(d->color.r * 100))));
    }
  }
  // Leaving the inner mask sets the outer rectangle again instead of ending the clipping, because
  // "shallow" still belongs to the outer one. Only leaving the outermost mask gives "unclip".
  EXPECT_EQ(seen, (std::vector<std::string>{"clip 260 540 200 200", "clip 360 590 100 100", "image 1",
                                            "clip 260 540 200 200", "image 2", "unclip", "image 3"}));
}

// Presses go through the same order and the same clipping as the drawing.
TEST_F(DrawListTest, PressesFollowTheDrawingOrderAndMasks) {
  GameObject* a = UIFactory::Canvas("A", 5);
  Button* under = UIFactory::MakeButton(a, "Under", "", "", {0, 0}, {720, 1280});
  GameObject* b = UIFactory::Canvas("B", 0);
  GameObject* view = UIFactory::Rect(b, "View", {0, 300}, {400, 200});  // 160..560 x 840..1040
  view->AddComponent<RectMask2D>();
  GameObject* top = UIFactory::Canvas("Top", 10, b);
  top->localPosition = {0, 0, 0};  // on B's centre, which is the screen's
  Button* high = UIFactory::MakeButton(top, "High", "", "", {0, -400}, {100, 100});  // 310..410 x 190..290
  w.Frame();
  under->gameObject()->SetActive(false);
  Button* row = UIFactory::MakeButton(view, "Row", "", "", {0, 150}, {400, 200});  // 160..560 x 990..1190
  w.Frame();
  struct Case {
    Vector2 p;
    UIElement* hit;
  };
  for (const Case& c :
       {Case{{360, 1000}, row}, Case{{360, 1100}, nullptr}, Case{{360, 240}, high}, Case{{100, 240}, nullptr}}) {
    SCOPED_TRACE(::testing::Message() << c.p.x << "," << c.p.y);
    EXPECT_EQ(w.rt->HitUI(c.p), c.hit);
  }
  under->gameObject()->SetActive(true);
  w.Frame();
  // A is above B, so its full-screen button covers the row; the nested canvas is above A.
  EXPECT_EQ(w.rt->HitUI({360, 1000}), under);
  EXPECT_EQ(w.rt->HitUI({360, 1100}), under);
  EXPECT_EQ(w.rt->HitUI({360, 240}), high);
}
// A picture's shape: the box around what is not clear and the largest run of 8 x 8 blocks that are
// wholly opaque, from its alpha bytes.
TEST_F(DrawListTest, ATypedTextIsDrawnAsItsWholeLineWithOnlyItsStartShown) {
  GameObject* canvas = UIFactory::Canvas("Canvas");
  auto* text = UIFactory::Rect(canvas, "T", {0, 0}, {300, 100})->AddComponent<Text>();
  text->typingWhole = "Hello there";
  struct Case {
    std::string text, drawn;
    size_t shown;
  } cases[] = {
      {"Hel", "Hello there", 3},
      {"Hello there", "Hello there", std::string::npos},  // typed out: shown whole
      {"Other", "Other", std::string::npos},              // not the start of the line: drawn as it is
  };
  for (const Case& c : cases) {
    text->text = c.text;
    list.Build(*w.rt);
    const TextDraw* d = nullptr;
    for (auto& item : list.items)
      if (auto* t = std::get_if<TextDraw>(&item)) d = t;
    ASSERT_NE(d, nullptr) << c.text;
    EXPECT_EQ(d->text, c.drawn);
    EXPECT_EQ(d->shown, c.shown) << c.text;
  }
}

TEST(PictureShape, VisibleAndSolidBoxesFromAlpha) {
  struct Case {
    const char* name;
    int width, height;
    std::function<uint8_t(int, int)> alpha;
    PixelBox visible, solid;
  };
  const Case cases[] = {
      // Clear left columns, a soft column, then solid: the soft column's block is not solid.
      {"margin",
       40,
       24,
       [](int x, int) -> uint8_t { return x < 8    ? 0
                                          : x == 8 ? 128
                                                   : 255; },
       {8, 0, 32, 24},
       {16, 0, 24, 24}},
      {"clear", 16, 16, [](int, int) -> uint8_t { return 0; }, {}, {}},
      {"odd solid", 13, 5, [](int, int) -> uint8_t { return 255; }, {0, 0, 13, 5}, {0, 0, 13, 5}},
      // A frame around a clear middle: the widest solid band wins.
      {"frame",
       32,
       64,
       [](int x, int y) -> uint8_t { return y >= 16 && y < 48 && x >= 8 && x < 24 ? 0 : 255; },
       {0, 0, 32, 64},
       {0, 0, 32, 16}},
      {"one dot", 20, 20, [](int x, int y) -> uint8_t { return x == 5 && y == 17 ? 1 : 0; }, {5, 17, 1, 1}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> rgba(static_cast<size_t>(c.width) * c.height * 4, 200);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) rgba[(static_cast<size_t>(y) * c.width + x) * 4 + 3] = c.alpha(x, y);
    PictureShape s = PictureShape::Measure(rgba.data() + 3, c.width, c.height, 4, std::ptrdiff_t{c.width} * 4);
    EXPECT_TRUE(s.known);
    EXPECT_EQ(s.visible, c.visible);
    EXPECT_EQ(s.solid, c.solid);
    EXPECT_EQ(s.Opaque(c.width, c.height), c.solid == (PixelBox{0, 0, c.width, c.height}));
  }
  EXPECT_TRUE(PictureShape::Solid(7, 3).Opaque(7, 3));
}

// What a later item hides is left out: the item under test is a plain colour at (100, 100) to
// (300, 300), then the case's items are drawn.
TEST(DrawListCovers, AnItemIsDroppedOnlyUnderOneLaterFullyOpaqueCover) {
  auto solidPicture = std::make_shared<Sprite>();
  solidPicture->width = solidPicture->height = 100;
  solidPicture->shape = PictureShape::Solid(100, 100);
  auto framedPicture = std::make_shared<Sprite>();  // a solid middle in a clear margin
  framedPicture->width = framedPicture->height = 100;
  framedPicture->shape.known = true;
  framedPicture->shape.visible = {10, 10, 80, 80};
  framedPicture->shape.solid = {20, 20, 60, 60};
  auto unknown = std::make_shared<Sprite>();  // pixels never measured
  unknown->width = unknown->height = 100;
  const Color opaque{0.5f, 0.5f, 0.5f, 1}, halfClear{0.5f, 0.5f, 0.5f, 0.5f};
  auto colour = [](Rect r, Color c) -> DrawItem { return ImageDraw{nullptr, r, c, Image::FillMethod::None, 1, 0, 0}; };
  auto picture = [](const Sprite* s, Rect r, Color c, float dissolve = 0) -> DrawItem {
    return ImageDraw{s, r, c, Image::FillMethod::None, 1, 0, dissolve};
  };
  TextDraw text{"字", {120, 120, 100, 40}, 30, false, false, 1, TextAnchor::MiddleCenter, {0, 0, 0, 1}, {}, {}};
  const Rect under{100, 100, 200, 200};
  struct Case {
    const char* name;
    std::vector<DrawItem> before, after;  // around the item under test
    bool dropped;
  };
  const Case cases[] = {
      {"opaque colour over it", {}, {colour({50, 50, 300, 300}, opaque)}, true},
      {"translucent colour over it", {}, {colour({50, 50, 300, 300}, halfClear)}, false},
      {"opaque colour over part of it", {}, {colour({150, 50, 300, 300}, opaque)}, false},
      {"two covers, each over a part",
       {},
       {colour({0, 0, 200, 400}, opaque), colour({200, 0, 200, 400}, opaque)},
       false},
      {"opaque cover drawn before it", {colour({50, 50, 300, 300}, opaque)}, {}, false},
      {"solid picture over it", {}, {picture(solidPicture.get(), {50, 50, 300, 300}, {1, 1, 1, 1})}, true},
      {"solid picture tinted translucent", {}, {picture(solidPicture.get(), {50, 50, 300, 300}, halfClear)}, false},
      {"solid picture dissolving", {}, {picture(solidPicture.get(), {50, 50, 300, 300}, {1, 1, 1, 1}, 0.3f)}, false},
      {"picture of unknown shape", {}, {picture(unknown.get(), {50, 50, 300, 300}, {1, 1, 1, 1})}, false},
      // Its solid middle lands on (0, 0) to (600, 600), less a picture pixel and the slack at the inner edges.
      {"under a framed picture's solid middle",
       {},
       {picture(framedPicture.get(), {-200, -200, 1000, 1000}, {1, 1, 1, 1})},
       true},
      {"under a framed picture's margin",
       {},
       {picture(framedPicture.get(), {100, 100, 600, 600}, {1, 1, 1, 1})},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list;
    list.items = c.before;
    list.items.push_back(colour(under, {0.25f, 1, 1, 1}));
    list.items.insert(list.items.end(), c.after.begin(), c.after.end());
    list.DropCovered(720, 1280);
    bool found = false;
    for (const DrawItem& item : list.items)
      if (auto* d = std::get_if<ImageDraw>(&item); d && d->color.r == 0.25f) found = true;
    EXPECT_EQ(found, !c.dropped);
    EXPECT_EQ(list.items.size(), c.before.size() + c.after.size() + (c.dropped ? 0 : 1)) << "covers stay";
  }

  // A text may run past its box: only a cover over the whole screen hides it.
  for (const auto& [cover, dropped] : {std::pair{Rect{0, 0, 720, 600}, false}, {Rect{0, 0, 720, 1280}, true}}) {
    DrawList list;
    list.items = {text, colour(cover, opaque)};
    list.DropCovered(720, 1280);
    ASSERT_EQ(list.items.size(), dropped ? 1u : 2u) << cover.h;
    if (!dropped) {
      EXPECT_EQ(std::get<TextDraw>(list.items[0]).text, "字") << "a kept item keeps its text";
    }
  }
  // A full-screen picture drawn right at the screen's edges hides everything under it.
  DrawList full;
  full.items = {colour({0, 0, 720, 1280}, halfClear), text, picture(solidPicture.get(), {0, 0, 720, 1280}, opaque)};
  full.DropCovered(720, 1280);
  EXPECT_EQ(full.items.size(), 1u);
  // Under a mask only what the mask lets through counts; the clip changes stay.
  DrawList masked;
  masked.items = {ClipDraw{true, {100, 100, 50, 50}}, colour({0, 0, 720, 1280}, halfClear), text, ClipDraw{false, {}},
                  colour({90, 90, 70, 70}, opaque)};
  masked.DropCovered(720, 1280);
  ASSERT_EQ(masked.items.size(), 3u);
  EXPECT_TRUE(std::holds_alternative<ClipDraw>(masked.items[0]));
  EXPECT_TRUE(std::holds_alternative<ClipDraw>(masked.items[1]));
}
}  // namespace
