// The home girl on her floor: random walks and runs to a touch keep her whole inside the view, and
// her speech bubble inside the screen, opening to the side where there is room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "home/MainGirlClass.h"
#include "home/TalkDialog.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "tests/home/HomeWorld.h"

namespace {
constexpr float kViewHalfWidth = 5.625f / 2;
constexpr float kGirlHalfWidth = 99.f / 128;  // the widest look's drawn half-width at size 1

struct MainGirlTest : ::testing::Test {
  HomeWorld w;
  MainGirlClass* girl = nullptr;
  void SetUp() override {
    w.OpenMain();
    w.Frame();
    girl = w.rt->Find<MainGirlClass>();
    ASSERT_NE(girl, nullptr);
  }
  void ExpectWhole(const char* when) {
    const Vector3 p = girl->gameObject()->position();
    const float half = kGirlHalfWidth * std::abs(girl->gameObject()->localScale.x);
    EXPECT_LE(std::abs(p.x) + half, kViewHalfWidth + 0.02f) << when << " at x " << p.x << " size " << half;
    EXPECT_GE(p.y, girl->RangeY.x - 1e-4f) << when;
    EXPECT_LE(p.y, girl->RangeY.y + 1e-4f) << when;
  }
};
}  // namespace

TEST_F(MainGirlTest, SheStaysWholeOnScreenWalkingAndRunningToTheEdges) {
  for (int i = 0; i < 60 * 240; ++i) {  // four minutes of random walks
    w.Frame();
    if (i % 30 == 0) ExpectWhole("walking");
    if (HasFatalFailure() || HasFailure()) return;
  }
  // Touches on the floor's far corners and below it, where the buttons are.
  const Vector3 corners[] = {{-2.8f, -4.9f, 0}, {2.8f, -4.9f, 0}, {2.8f, -0.1f, 0}, {-2.8f, -0.1f, 0}};
  for (const Vector3& c : corners) {
    girl->Run(c);
    for (int i = 0; i < 200; ++i) {
      w.Frame();
      ExpectWhole("running");
    }
    if (HasFailure()) return;
  }
}

TEST_F(MainGirlTest, HerBubbleStaysOnScreenAndOpensTowardsTheRoom) {
  Camera* cam = w.rt->mainCamera();
  auto* talk = w.rt->FindObject("TalkDialog");
  EXPECT_EQ(talk, nullptr);
  for (float x : {-1.65f, 0.f, 1.65f}) {
    girl->Run({x, -3.2f, 0});
    for (int i = 0; i < 240 && girl->IsWalk; ++i) w.Frame();
    girl->OnPointerDown({});
    w.Frame();
    GameObject* bubble = w.rt->FindObject("TalkDialog");
    ASSERT_NE(bubble, nullptr);
    auto* dialog = bubble->GetComponent<TalkDialog>();
    const Vector2 at = {bubble->position().x, bubble->position().y};
    const Vector2 size = bubble->GetComponent<RectTransform>()->size;
    EXPECT_GE(at.x - size.x / 2, -0.01f) << x;
    EXPECT_LE(at.x + size.x / 2, w.rt->screen.width + 0.01f) << x;
    EXPECT_GE(at.y - size.y / 2, -0.01f) << x;
    const bool rightHalf = cam->WorldToScreenPoint(girl->gameObject()->position()).x > w.rt->screen.width / 2.f;
    EXPECT_EQ(bubble->GetComponent<Image>()->sprite, rightHalf ? dialog->OpenLeft : dialog->OpenRight) << x;
    // The tail tip sits over her, not out in the room.
    const float tail = rightHalf ? at.x + size.x / 2 - size.x * TalkDialog::kTailFromLeft
                                 : at.x - size.x / 2 + size.x * TalkDialog::kTailFromLeft;
    const float her = cam->WorldToScreenPoint(girl->gameObject()->position()).x;
    EXPECT_LT(std::abs(tail - her), 200) << x;
  }
}
