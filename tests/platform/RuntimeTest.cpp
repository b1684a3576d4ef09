/*
 * Drives the runtime through TestWorld frames and checks what components, waits, taps and cameras
 * do in answer. Probe writes each hook it receives as "tag:Hook" into the one list g_calls, which
 * gives the order of calls across objects and outlives the probes a scene change destroys. Tests
 * empty the list midway to look at a single stretch. A scene load takes effect only at the end of
 * a frame, so a frame must run before its results are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "tests/support/TestWorld.h"
#include "ui/UIFactory.h"

namespace {
std::vector<std::string> g_calls;

struct Probe : Component {
  COMPONENT(Probe)
  std::string tag;
  explicit Probe(std::string t = "p") : tag(std::move(t)) {}
  void Awake() override { g_calls.push_back(tag + ":Awake"); }
  void OnEnable() override { g_calls.push_back(tag + ":OnEnable"); }
  void Start() override { g_calls.push_back(tag + ":Start"); }
  void FixedUpdate() override { g_calls.push_back(tag + ":Fixed"); }
  void Update() override { g_calls.push_back(tag + ":Update"); }
  void LateUpdate() override { g_calls.push_back(tag + ":Late"); }
  void OnDisable() override { g_calls.push_back(tag + ":OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag + ":OnDestroy"); }
  void OnSceneLoaded(const std::string& s) override { g_calls.push_back(tag + ":Loaded:" + s); }
  void OnPointerDown(Vector2) override { g_calls.push_back(tag + ":Down"); }
};

struct RuntimeTest : ::testing::Test {
  TestWorld w{TestWorld::Fixtures()};
  // The list outlives each test, so calls recorded by an earlier one would otherwise show up here.
  void SetUp() override { g_calls.clear(); }
};
}  // namespace

TEST_F(RuntimeTest, HooksRunInLifecycleOrderAndInactiveObjectsSleep) {
  GameObject* o = w.rt->CreateObject("a");
  o->AddComponent<Probe>("a");
  GameObject* sleeper = w.rt->CreateObject("b");
  // Put to sleep before the probe is added, so that even Awake is held back until the object is
  // first activated.
  sleeper->SetActive(false);
  sleeper->AddComponent<Probe>("b");
  w.Frame(0.02f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Fixed", "a:Update", "a:Late"}));
  g_calls.clear();
  sleeper->SetActive(true);
  o->SetActive(false);
  // These hooks run inside SetActive, with no frame between; b's Start is still to come.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b:Awake", "b:OnEnable", "a:OnDisable"}));
  EXPECT_EQ(w.rt->Find<Probe>()->tag, "b");  // only active objects are found
}

TEST_F(RuntimeTest, SceneLoadKeepsPersistentObjectsAndNotifiesAfterBuilding) {
  w.rt->RegisterScene("One", 0, [](Runtime& rt) { rt.CreateObject("one")->AddComponent<Probe>("one"); });
  w.rt->RegisterScene("Two", 1, [](Runtime& rt) { rt.CreateObject("two")->AddComponent<Probe>("two"); });
  GameObject* keep = w.rt->CreateObject("keep");
  keep->AddComponent<Probe>("keep");
  w.rt->MakePersistent(keep);
  w.rt->LoadScene("One");
  w.Frame();
  g_calls.clear();
  w.rt->LoadScene(1);
  EXPECT_EQ(w.rt->sceneName(), "One");  // deferred to the end of the frame
  w.Frame();
  EXPECT_EQ(w.rt->sceneName(), "Two");
  // Position of a call's first appearance, which lets order be compared without spelling out the
  // whole list.
  auto at = [&](const std::string& s) { return std::find(g_calls.begin(), g_calls.end(), s) - g_calls.begin(); };
  EXPECT_LT(at("one:OnDestroy"), at("two:Awake"));
  EXPECT_LT(at("two:Awake"), at("keep:Loaded:Two"));
  EXPECT_LT(at("two:Awake"), at("two:Loaded:Two"));
  EXPECT_NE(w.rt->FindObject("keep"), nullptr);
  EXPECT_EQ(w.rt->FindObject("one"), nullptr);
}

TEST_F(RuntimeTest, WaitsFireOnTimeAndDieWithTheirOwner) {
  GameObject* o = w.rt->CreateObject("a");
  auto* p = o->AddComponent<Probe>();
  int fired = 0, orphan = 0;
  w.rt->Wait(p, 0.3f, [&] { ++fired; });
  GameObject* doomed = w.rt->CreateObject("d");
  // The component passed in owns the wait, so destroying its object must drop the callback before
  // it falls due.
  w.rt->Wait(doomed->AddComponent<Probe>(), 0.3f, [&] { ++orphan; });
  doomed->Destroy();
  // Stops short of the 0.3 s wait; the next 0.1 s carries the clock to about 0.35 s, past it.
  w.Seconds(0.25f);
  EXPECT_EQ(fired, 0);
  w.Seconds(0.1f);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(orphan, 0);
}

TEST_F(RuntimeTest, UIButtonTakesThePressBeforeTheWorld) {
  UIFactory::WorldCamera({});
  GameObject* guest = w.rt->CreateObject("guest");
  // At 10 x 10 units the box is larger than the 5.625 x 10 view, so both tap points fall on the
  // guest.
  guest->AddComponent<BoxCollider2D>()->size = {10, 10};
  guest->AddComponent<Probe>("guest");
  GameObject* canvas = UIFactory::Canvas("Canvas");
  int clicks = 0;
  // Covers x 260..460 and y 590..690 on the screen: a tap at y 640 lands on it, one at y 900
  // misses.
  Button* b = UIFactory::MakeButton(canvas, "B", "", "按", {0, 0}, {200, 100});
  b->onClick.AddPersistentListener([&] { ++clicks; });
  w.Frame();
  w.Tap({360, 640});
  EXPECT_EQ(clicks, 1);
  b->SetInteractable(false);
  w.Tap({360, 640});
  EXPECT_EQ(clicks, 1);  // a disabled button still covers the world
  EXPECT_TRUE(std::find(g_calls.begin(), g_calls.end(), "guest:Down") == g_calls.end());
  w.Tap({360, 900});
  EXPECT_FALSE(std::find(g_calls.begin(), g_calls.end(), "guest:Down") == g_calls.end());
}

TEST_F(RuntimeTest, CameraMapsDesignPixelsToWorldUnits) {
  Camera* cam = UIFactory::WorldCamera({})->GetComponent<Camera>();
  struct Case {
    Vector2 screen;
    Vector3 world;
  };
  // The 1280 pixels of height span 10 units, 128 pixels to a unit, so the left edge is -360 / 128
  // = -2.8125. Screen y grows downwards and world y upwards, hence the change of sign.
  for (auto c : {Case{{360, 640}, {0, 0, 0}}, Case{{0, 0}, {-2.8125f, 5, 0}}, Case{{720, 1280}, {2.8125f, -5, 0}}}) {
    Vector3 p = cam->ScreenToWorldPoint(c.screen);
    EXPECT_NEAR(p.x, c.world.x, 1e-4);
    EXPECT_NEAR(p.y, c.world.y, 1e-4);
  }
  // The size is half the view's height, so doubling it from 5 moves the top edge from 5 to 10.
  cam->orthographicSize = 10;
  EXPECT_NEAR(cam->ScreenToWorldPoint({360, 0}).y, 10, 1e-4);
}

// The main camera is held between asks, but never past its going: disabled, it gives way to the
// next live camera; destroyed, it is looked for again (a held pointer would dangle).
TEST_F(RuntimeTest, TheHeldMainCameraGivesWayWhenDisabledOrDestroyed) {
  GameObject* first = w.rt->CreateObject("First");
  auto* a = first->AddComponent<Camera>();
  GameObject* second = w.rt->CreateObject("Second");
  auto* b = second->AddComponent<Camera>();
  w.Frame();
  EXPECT_EQ(w.rt->mainCamera(), a);
  a->SetEnabled(false);
  // Asked without a frame between, so disabling must show at the very next ask.
  EXPECT_EQ(w.rt->mainCamera(), b);
  first->Destroy();
  w.Frame();
  EXPECT_EQ(w.rt->mainCamera(), b);
  second->Destroy();
  w.Frame();
  EXPECT_EQ(w.rt->mainCamera(), nullptr);
}
