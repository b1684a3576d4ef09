// Pop-ins with reduced motion on: the panel stands at full size from the first frame and fades its
// pictures and texts in over 0.2 s; their own colours come back exactly, also when it is hidden
// mid-fade, and a second pop starts from those colours, not from a half-faded one.
#include <gtest/gtest.h>

#include "platform/Image.h"
#include "platform/Text.h"
#include "tests/support/TestWorld.h"
#include "ui/PopupEffect.h"
#include "ui/UIFactory.h"

namespace {
struct FadeWorld : TestWorld {
  FadeWorld() {
    rt->screen.reducedMotion = true;
    GameObject* canvas = UIFactory::Canvas("Canvas");
    panel = UIFactory::Picture(canvas, "Panel", "", {0, 0}, {400, 300}, {1, 1, 1, 0.9f});
    label = UIFactory::Label(panel->gameObject(), "Label", "設定", {0, 0}, {200, 60}, 32, {0.3f, 0.2f, 0.1f, 1},
                             TextAnchor::MiddleCenter);
    pop = panel->gameObject()->AddComponent<PopupEffect>();
    Frame();
  }
  Image* panel = nullptr;
  Text* label = nullptr;
  PopupEffect* pop = nullptr;
};

TEST(PanelFade, APopInOnlyFadesWithReducedMotion) {
  FadeWorld w;
  w.Seconds(0.5f);
  w.pop->SetPopup();
  EXPECT_EQ(w.pop->gameObject()->localScale.x, 1) << "full size from the start";
  EXPECT_FLOAT_EQ(w.panel->color.a, 0);
  EXPECT_FLOAT_EQ(w.label->color.a, 0);
  float last = 0;
  for (int f = 0; f < 11; ++f) {
    w.Frame();
    EXPECT_EQ(w.pop->gameObject()->localScale.x, 1);
    EXPECT_GE(w.panel->color.a, last) << "fades in, never out";
    last = w.panel->color.a;
  }
  EXPECT_GT(last, 0.5f);
  w.Frames(3);
  EXPECT_FLOAT_EQ(w.panel->color.a, 0.9f) << "its own colour exactly";
  EXPECT_FLOAT_EQ(w.label->color.a, 1);
  EXPECT_FALSE(w.pop->enabled());
}

TEST(PanelFade, HiddenMidFadeItKeepsItsOwnColoursForTheNextPop) {
  FadeWorld w;
  w.Seconds(0.5f);
  w.pop->SetPopup();
  w.Frames(5);
  ASSERT_LT(w.label->color.a, 1);
  w.pop->gameObject()->SetActive(false);
  EXPECT_FLOAT_EQ(w.label->color.a, 1);
  EXPECT_FLOAT_EQ(w.panel->color.a, 0.9f);
  w.pop->SetPopup();
  w.Frames(5);
  w.pop->SetPopup();  // popped again mid-fade
  w.Seconds(0.5f);
  EXPECT_FLOAT_EQ(w.panel->color.a, 0.9f);
  EXPECT_FLOAT_EQ(w.label->color.a, 1);
}

TEST(PanelFade, WithoutReducedMotionThePopInGrowsAsEver) {
  FadeWorld w;
  w.rt->screen.reducedMotion = false;
  w.pop->SetPopup();
  EXPECT_EQ(w.pop->gameObject()->localScale.x, 0);
  EXPECT_FLOAT_EQ(w.panel->color.a, 0.9f);
}
}  // namespace
