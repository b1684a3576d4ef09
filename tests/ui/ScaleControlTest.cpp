// Fitting the camera to the screen's shape: the factors for the phones and tablets the game meets,
// the mend for screens wider than designed, the fallback for impossible sizes, and the camera set
// again after every scene load.
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "tests/support/TestWorld.h"
#include "ui/ScaleChange.h"
#include "ui/ScaleControl.h"
#include "ui/UIFactory.h"
#include "ui/testScale.h"

namespace {
struct ScaleWorld : TestWorld {
  explicit ScaleWorld(int w = 720, int h = 1280) {
    rt->screen.FitScreen(w, h);  // as a host does: the canvas, and the camera, take the screen's shape
    rt->RegisterScene("Main", 3, [](Runtime&) { UIFactory::WorldCamera({0, 0, 0, 1}); });
    rt->RegisterScene("Odd", 6, [](Runtime& r) {
      r.CreateObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 2;  // designed otherwise
    });
    rt->LoadScene("Main");
    Frame();
    GameObject* holder = rt->CreateObject("Persistent");
    rt->MakePersistent(holder);
    scale = holder->AddChild("ScaleControl")->AddComponent<ScaleControl>();
    Frame();
  }
  float CameraSize() const { return rt->mainCamera()->orthographicSize; }
  ScaleControl* scale = nullptr;
};
}  // namespace

TEST(ScaleControl, FactorsForEachScreen) {
  struct Case {
    int w, h;
    float camera, pos;
    bool logged;
  };
  const Case cases[] = {
      {720, 1280, 5, 1, false},                 // as designed
      {1080, 2340, 6.09375f, 1.21875f, false},  // 9:19.5 phone: taller camera, width still fits
      {390, 844, 6.0865f, 1.2173f, false},
      {1536, 2048, 5, 0.75f, false},  // 3:4 tablet: half-height kept (the plain rule gives 3.75)
      {0, 0, 5, 1, true},             // no screen size: the design size
      {1280, 720, 5, 1, true},        // landscape: the design size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    Log::Clear();
    ScaleWorld w(c.w, c.h);
    EXPECT_NEAR(w.scale->CameraScale, c.camera, 1e-3);
    EXPECT_NEAR(w.scale->PosScale, c.pos, 1e-3);
    EXPECT_NEAR(w.CameraSize(), c.camera, 1e-3);
    EXPECT_EQ(Log::Contains("改用設計大小"), c.logged);
  }
}

TEST(ScaleControl, EverySceneLoadGetsTheCameraAgain) {
  ScaleWorld w(1080, 2340);
  for (const char* scene : {"Odd", "Main", "Odd"}) {
    w.rt->LoadScene(scene);
    w.Frame();
    EXPECT_NEAR(w.CameraSize(), 6.09375f, 1e-4) << scene;
  }
}

TEST(ScaleControl, MarkedObjectsFollowTheAspectFactor) {
  ScaleControl designed;
  designed.ComputeFactors(720, 1280);
  EXPECT_FLOAT_EQ(designed.ChangeFloat(3.5f), 3.5f);  // the designed shape: unchanged
  ScaleWorld tall(1080, 2340);
  EXPECT_NEAR(tall.scale->ChangeFloat(3.5f), 3.5f / 1.21875f, 1e-5);
  GameObject* marked = tall.rt->CreateObject("Marked");
  marked->localPosition = {2, -1, 0};
  marked->localScale = {1, 1, 1};
  marked->AddComponent<ScaleChange>();
  GameObject* plain = tall.rt->CreateObject("Plain");
  plain->localPosition = {2, -1, 0};
  tall.Frame();
  tall.scale->ResetAllScale();
  EXPECT_EQ(tall.scale->ScaleChange_Arr.size(), 1u);
  EXPECT_NEAR(marked->position().x, 2 / 1.21875f, 1e-5);
  EXPECT_NEAR(marked->position().y, -1 / 1.21875f, 1e-5);
  EXPECT_NEAR(marked->localScale.x, 1 / 1.21875f, 1e-5);
  EXPECT_FLOAT_EQ(plain->position().x, 2);
}

TEST(ScaleControl, TestScaleGrowsWithHeight) {
  ScaleWorld w;
  GameObject* o = w.rt->CreateObject("Grows");
  o->AddComponent<testScale>();
  for (float y : {-3.6f, -0.2f, 1.8f}) {
    o->localPosition.y = y;
    w.Frame();
    const float s = (y + 0.2f) * 0.5f + 1;
    EXPECT_FLOAT_EQ(o->localScale.x, s) << y;
    EXPECT_FLOAT_EQ(o->localScale.z, s) << y;
  }
}
