// The outline of a world-space text: eight copies around it, clockwise from straight up, following
// the text and its fading, one pixel wide or two on a large screen when asked.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Camera.h"
#include "platform/TextMesh.h"
#include "tests/support/TestWorld.h"
#include "ui/TextOutline.h"
#include "ui/UIFactory.h"

TEST(TextOutline, OffsetsGoClockwiseFromStraightUp) {
  const Vector3 expected[] = {{0, 1, 0},  {1, 1, 0},   {1, 0, 0},  {1, -1, 0},
                              {0, -1, 0}, {-1, -1, 0}, {-1, 0, 0}, {-1, 1, 0}};
  // Sixteen steps go round twice, so index 8 must equal index 0. Diagonals are {1, 1} and not of
  // unit length: corner copies sit about 1.41 times as far out as the straight ones.
  for (int i = 0; i < 16; ++i) {
    const Vector3 d = TextOutline::GetOffset(i);
    EXPECT_EQ(d.x, expected[i % 8].x) << i;
    EXPECT_EQ(d.y, expected[i % 8].y) << i;
  }
}

TEST(TextOutline, WidthDoublesOnlyWhenAskedAndOnALargeScreen) {
  const struct {
    bool dependant;
    // 1025 x 600 doubles through its width alone, while 720 x 1000 stays at 1.
    int w, h;
    float width;
  } cases[] = {{true, 1080, 1920, 2}, {true, 720, 1000, 1}, {false, 1080, 1920, 1}, {true, 1025, 600, 2}};
  TextOutline outline;
  for (const auto& c : cases) {
    outline.resolutionDependant = c.dependant;
    EXPECT_EQ(outline.Width(c.w, c.h), c.width) << c.w << "x" << c.h;
  }
}

TEST(TextOutline, CopiesFollowTheTextAroundItWithTheSquaredAlpha) {
  TestWorld w;
  UIFactory::WorldCamera({0, 0, 0, 1});
  GameObject* o = w.rt->CreateObject("Gain");
  o->localPosition = {1, 2, 0};
  auto* text = o->AddComponent<TextMesh>();
  auto* outline = o->AddComponent<TextOutline>();
  outline->pixelSize = 3;
  // This frame runs before the text and colour are set, so the next one must carry over a change
  // and not just the starting values.
  w.Frame();
  text->text = "+120";
  text->color = {1, 1, 1, 0.5f};
  w.Frame();
  ASSERT_EQ(o->children().size(), 8u);
  Camera* cam = w.rt->mainCamera();
  const Vector2 at = cam->WorldToScreenPoint(o->position());
  for (int i = 0; i < 8; ++i) {
    GameObject* copy = o->children()[i].get();
    auto* mesh = copy->GetComponent<TextMesh>();
    EXPECT_EQ(copy->name(), "outline");
    EXPECT_EQ(mesh->text, "+120");
    // The text's alpha squared: 0.5 x 0.5.
    EXPECT_FLOAT_EQ(mesh->color.a, 0.25f);
    const Vector2 p = cam->WorldToScreenPoint(copy->position());
    const Vector3 d = TextOutline::GetOffset(i);
    EXPECT_NEAR(p.x - at.x, d.x * 3, 0.01f) << i;
    // Screen y grows downwards and the offsets' y upwards, hence the swapped subtraction: copy 0,
    // with offset {0, 1}, lies 3 pixels higher, at a smaller screen y.
    EXPECT_NEAR(at.y - p.y, d.y * 3, 0.01f) << i;
    EXPECT_GT(copy->position().z, o->position().z) << "drawn behind the text";
  }
  EXPECT_FALSE(text->outline) << "the copies replace the text's own ring";
}
