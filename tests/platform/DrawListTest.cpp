/*
 * Checks how a scene turns into a flat, ordered list of draw items, and that presses are resolved
 * by the same order and clipping. Each test builds objects in its own world, runs a frame, and
 * then calls Build or HitUI, so changes to the scene must come before that frame. Items are
 * variants, which the tests sort out by type while keeping their order. UI offsets count from the
 * parent's centre on a 720 by 1280 screen, whose centre is 360, 640.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/DrawList.h"
#include "platform/RectMask2D.h"
#include "platform/SpriteRenderer.h"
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
  // Switched off so that a point with nothing else under it gives null and not the full-screen
  // button.
  under->gameObject()->SetActive(false);
  // The view's centre is at y 940, so the row's is at 1090. The mask ends at 1040, which leaves
  // only 990..1040 of the row open to presses.
  Button* row = UIFactory::MakeButton(view, "Row", "", "", {0, 150}, {400, 200});  // 160..560 x 990..1190
  w.Frame();
  struct Case {
    Vector2 p;
    UIElement* hit;
  };
  // The first point is in the row's visible strip, the second in the row but past the mask, the
  // third on High, and the fourth left of High, whose edge is at 310.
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
  // Top's own order of 10 beats A's 5, although its parent B has only 0.
  EXPECT_EQ(w.rt->HitUI({360, 240}), high);
}
}  // namespace
