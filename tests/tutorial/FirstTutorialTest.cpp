// The first-run tutorial over the real home and work scenes: each step action, the money wait, the
// way from home to the shop and back under the persistent object, the end, and broken content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Scenes.h"
#include "core/LocalDataControl.h"
#include "core/SingletonObject.h"
#include "home/MainScene.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"
#include "tutorial/FirstTutorialControl.h"
#include "work/WorkScene.h"

namespace fs = std::filesystem;

namespace {

// The staged content with the tutorial file replaced (everything else linked in).
std::string ContentWithTutorial(const fs::path& dir, const std::string& file) {
  fs::path src = TestWorld::DefaultContent();
  for (auto& e : fs::directory_iterator(src))
    if (e.path().filename() != "TextAsset") fs::create_directory_symlink(e.path(), dir / e.path().filename());
  fs::create_directories(dir / "TextAsset" / "Tutorial");
  for (auto& e : fs::directory_iterator(src / "TextAsset"))
    if (e.path().filename() != "Tutorial")
      fs::create_directory_symlink(e.path(), dir / "TextAsset" / e.path().filename());
  std::ofstream(dir / "TextAsset" / "Tutorial" / "TutorialData_Main.json") << file;
  return dir.string();
}

struct TutorialWorld : TestWorld {
  explicit TutorialWorld(std::string content = DefaultContent()) : TestWorld(std::move(content)) {
    rt->RegisterScene("Main", 3, BuildHomeScene);
    rt->RegisterScene("Work", 4, BuildWorkScene);
    holder = BuildPersistent();
    save = holder->GetComponentInChildren<LocalDataControl>();
    Frame();
    save->CreatePlayer("阿明");
  }
  void Go(const std::string& scene) {
    rt->LoadScene(scene);
    Frames(12);  // past the scene fade, which holds touches while it covers the scene
    tutorial = rt->Find<FirstTutorialControl>();
  }
  GameObject* Obj(const std::string& name) const { return rt->FindObject(name); }
  bool Shown(const std::string& name) const { return Obj(name) != nullptr; }
  // A touch on the middle of a UI object, as a player's finger would land.
  void Touch(const std::string& name) {
    GameObject* o = Obj(name);
    ASSERT_NE(o, nullptr) << name;
    Rect r = o->GetComponent<RectTransform>()->WorldRect();
    Tap({r.x + r.w / 2, r.y + r.h / 2});
    Frame();
  }
  GameObject* ParentOfTutorial() const { return tutorial->gameObject()->parent(); }

  GameObject* holder = nullptr;
  LocalDataControl* save = nullptr;
  FirstTutorialControl* tutorial = nullptr;
};

TutorialData Step(int no, int action, const std::string& picture = "n") {
  return {no, "第 " + std::to_string(no) + " 步", picture, action};
}

}  // namespace

TEST(FirstTutorial, StepActions) {
  struct Case {
    const char* scene;
    int action;
    bool groupShown, maskShown, nextUsable;
    const char* laidOver;  // the tutorial's button shown, and the scene button it covers
    const char* under;
  };
  const Case cases[] = {
      {"Main", 0, true, false, false, "Tutorial_ToWork_Button", "Work_Button"},
      {"Work", 1, false, true, true, nullptr, nullptr},
      {"Work", 2, true, false, false, "Tutorial_BackMain_Button", "Home_Button"},
      {"Main", -1, true, false, true, nullptr, nullptr},
      {"Main", 7, true, false, true, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " action " + std::to_string(c.action));
    TutorialWorld w;
    w.Go("Main");
    ASSERT_NE(w.tutorial, nullptr);
    if (std::string(c.scene) == "Work") {
      w.tutorial->Action_0_Click();  // the tutorial's own way into the shop
      w.Frames(24);
      ASSERT_EQ(w.rt->sceneName(), "Work");
    }
    w.tutorial->TutorialData_List = {Step(0, c.action), Step(1, -1)};
    w.tutorial->Mask->SetActive(c.action == 2);  // action 2 hides a mask left from the wait
    w.tutorial->SettingTutorial(0);
    w.Frame();
    EXPECT_EQ(w.tutorial->TutorialGroup->activeSelf(), c.groupShown);
    EXPECT_EQ(w.tutorial->Mask->activeSelf(), c.maskShown);
    EXPECT_EQ(w.tutorial->Btn->interactable(), c.nextUsable);
    EXPECT_EQ(w.tutorial->IsWait, c.action == 1);
    EXPECT_EQ(Log::Contains("Action 7"), c.action == 7);
    if (c.laidOver) {
      ASSERT_TRUE(w.Shown(c.laidOver));
      Vector3 own = w.Obj(c.laidOver)->position(), theirs = w.Obj(c.under)->position();
      EXPECT_FLOAT_EQ(own.x, theirs.x);
      EXPECT_FLOAT_EQ(own.y, theirs.y);
      // A touch on the scene's button lands on the tutorial's one laid over it.
      EXPECT_EQ(w.rt->HitUI({own.x, own.y})->gameObject()->name(), c.laidOver);
    }
  }
}

TEST(FirstTutorial, MoneyWaitShowsTheStepAgainAtTwentyAndLetsTouchesThrough) {
  TutorialWorld w;
  w.Go("Main");
  w.tutorial->Action_0_Click();
  w.Frames(24);
  w.tutorial->TutorialData_List = {Step(0, 1), Step(1, -1)};
  w.tutorial->SettingTutorial(0);
  w.Frame();
  // The shop under the wait takes touches: nothing of the tutorial is hit in the middle of the floor.
  UIElement* hit = w.rt->HitUI({360, 700});
  EXPECT_TRUE(hit == nullptr || hit->gameObject()->name().find("Tutorial") == std::string::npos);
  for (int money : {0, 19}) {
    w.save->Player_Data.Money = money;
    w.Frame();
    EXPECT_FALSE(w.tutorial->TutorialGroup->activeSelf()) << money;
    EXPECT_TRUE(w.tutorial->IsWait);
  }
  w.save->Player_Data.Money = 20;
  w.Frame();
  EXPECT_TRUE(w.tutorial->TutorialGroup->activeSelf());
  EXPECT_FALSE(w.tutorial->IsWait);
  EXPECT_EQ(w.tutorial->CurrentNum, 0);  // still the waiting step, now with its words to read
}

TEST(FirstTutorial, WholeCourseCrossesToTheShopAndBackThenEndsForGood) {
  TutorialWorld w;
  w.Go("Main");
  ASSERT_NE(w.tutorial, nullptr);
  EXPECT_EQ(w.ParentOfTutorial(), w.Obj("Canvas"));
  EXPECT_TRUE(w.tutorial->TutorialGroup->activeSelf());
  const int steps = static_cast<int>(w.tutorial->TutorialData_List.size());
  ASSERT_GT(steps, 3);
  int guard = 0;
  while (w.tutorial && guard++ < 4 * steps) {
    if (w.Shown("Tutorial_ToWork_Button")) {
      w.Touch("Work_Button");
      EXPECT_EQ(w.ParentOfTutorial(), w.rt->Find<SingletonObject>()->gameObject());
      w.Frames(24);
      ASSERT_EQ(w.rt->sceneName(), "Work");
      EXPECT_EQ(w.ParentOfTutorial(), w.Obj("Canvas"));
    } else if (w.Shown("Tutorial_BackMain_Button")) {
      w.Touch("Home_Button");
      w.Frames(24);
      ASSERT_EQ(w.rt->sceneName(), "Main");
      EXPECT_EQ(w.ParentOfTutorial(), w.Obj("Canvas"));
    } else if (w.tutorial->IsWait) {
      EXPECT_EQ(w.rt->sceneName(), "Work");
      w.save->Player_Data.Money += 25;  // as the shop's guests pay
      w.Frame();
    } else {
      w.Touch("Tutorial_Next_Button");
    }
    w.tutorial = w.rt->Find<FirstTutorialControl>();
  }
  EXPECT_EQ(w.tutorial, nullptr);
  EXPECT_EQ(w.rt->sceneName(), "Main");
  EXPECT_EQ(w.save->Player_Data.Tutorial_Index, 1);
  auto stored = w.prefs.Get("PlayerData");
  ASSERT_TRUE(stored.has_value());
  EXPECT_NE(stored->s.find("\"Tutorial_Index\":1"), std::string::npos);
  EXPECT_FALSE(Log::Contains("找不到"));
  // The home scene again: nothing left to show.
  w.Go("Work");
  w.Go("Main");
  EXPECT_EQ(w.tutorial, nullptr);
}

TEST(FirstTutorial, OnlyANewPlayerSeesItAndOnlyOnce) {
  TutorialWorld w;
  w.Go("Main");
  w.Touch("Tutorial_Next_Button");
  ASSERT_EQ(w.tutorial->CurrentNum, 1);
  // Left by another way than its own button, the tutorial goes with the scene it was shown in.
  w.Go("Main");
  EXPECT_EQ(w.tutorial, nullptr);
  EXPECT_EQ(w.save->Player_Data.Tutorial_Index, 0);

  TutorialWorld done;
  done.save->Player_Data.Tutorial_Index = 1;
  done.Go("Main");
  EXPECT_EQ(done.tutorial, nullptr);
}

TEST(FirstTutorial, BrokenContentNeverHoldsTheGame) {
  {
    SCOPED_TRACE("a file that does not parse");
    TempDir dir;
    TutorialWorld w(ContentWithTutorial(dir.path, R"([{"no": 0, "text": )"));
    w.Go("Main");
    EXPECT_EQ(w.tutorial, nullptr);
    EXPECT_TRUE(Log::Contains("TutorialData_Main"));
    EXPECT_EQ(w.save->Player_Data.Tutorial_Index, 0);  // due again once the file is mended
  }
  {
    SCOPED_TRACE("a missing picture and a step number past the end");
    TempDir dir;
    TutorialWorld w(ContentWithTutorial(
        dir.path,
        R"([{"no": 0, "text": "一", "picture": "Nope", "Action": -1}, {"no": 5, "text": "二", "picture": "n", "Action": -1}])"));
    w.Go("Main");
    ASSERT_NE(w.tutorial, nullptr);
    EXPECT_TRUE(Log::Contains("找不到圖片：Nope"));
    EXPECT_EQ(w.tutorial->Pic->sprite, nullptr);
    EXPECT_EQ(w.tutorial->Pic->color.a, 0);
    EXPECT_EQ(w.tutorial->Txt->text, "一");
    w.Touch("Tutorial_Next_Button");
    w.Touch("Tutorial_Next_Button");
    EXPECT_EQ(w.rt->Find<FirstTutorialControl>(), nullptr);
    EXPECT_EQ(w.save->Player_Data.Tutorial_Index, 1);
  }
  for (const char* missing : {"Work_Button", "Home_Button"}) {
    SCOPED_TRACE(std::string("a scene without ") + missing);
    TutorialWorld w;
    w.Go("Main");
    if (missing == std::string("Work_Button")) w.Obj(missing)->SetActive(false);  // the home scene has no home button
    w.tutorial->TutorialData_List = {Step(0, missing == std::string("Work_Button") ? 0 : 2), Step(1, -1)};
    w.tutorial->SettingTutorial(0);
    EXPECT_TRUE(Log::Contains(std::string("找不到物件：") + missing));
    EXPECT_FALSE(w.Shown("Tutorial_ToWork_Button"));
    EXPECT_FALSE(w.Shown("Tutorial_BackMain_Button"));
    EXPECT_TRUE(w.tutorial->Btn->interactable());  // the step goes on by its own button
    w.Touch("Tutorial_Next_Button");
    w.Touch("Tutorial_Next_Button");
    EXPECT_EQ(w.rt->Find<FirstTutorialControl>(), nullptr);
  }
}
