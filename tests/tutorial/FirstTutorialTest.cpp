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
#include "tutorial/TutorialTapGuard.h"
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
  Vector2 Middle(const std::string& name) const {
    Rect r = Obj(name)->GetComponent<RectTransform>()->WorldRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  // A touch on the middle of a UI object, as a player's finger would land once the card is read
  // (a card's buttons ignore taps for a moment after it appears).
  void Touch(const std::string& name) {
    ASSERT_NE(Obj(name), nullptr) << name;
    Seconds(TutorialTapGuard::kDelay + 0.05f);
    Tap(Middle(name));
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
    if (c.groupShown) {
      EXPECT_FALSE(w.tutorial->Btn->interactable());  // the new card's pause
    }
    w.Seconds(TutorialTapGuard::kDelay + 0.05f);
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
    w.Seconds(TutorialTapGuard::kDelay + 0.05f);
    EXPECT_TRUE(w.tutorial->Btn->interactable());  // the step goes on by its own button
    w.Touch("Tutorial_Next_Button");
    w.Touch("Tutorial_Next_Button");
    EXPECT_EQ(w.rt->Find<FirstTutorialControl>(), nullptr);
  }
}

// A card appears under a finger that is busy with something else: the money step's card comes up
// mid-tapping in the shop, and a quick second tap on 「下一步」 would skip the card it brings.
TEST(FirstTutorial, ACardIgnoresTapsForAMomentAfterItAppears) {
  TutorialWorld w;
  w.Go("Main");
  ASSERT_NE(w.tutorial, nullptr);
  w.tutorial->TutorialData_List = {Step(0, -1), Step(1, -1), Step(2, -1), Step(3, 1), Step(4, -1)};
  w.tutorial->SettingTutorial(0);
  const Vector2 next = w.Middle("Tutorial_Next_Button");

  // Straight after the card appears, and just before the pause ends: the tap does nothing.
  w.Frame();
  EXPECT_FALSE(w.tutorial->Btn->interactable());
  w.Tap(next);
  w.Seconds(TutorialTapGuard::kDelay - 0.05f);
  w.Tap(next);
  w.Frame();
  EXPECT_EQ(w.tutorial->CurrentNum, 0);
  w.Seconds(0.1f);
  EXPECT_TRUE(w.tutorial->Btn->interactable());

  // A double tap: the first goes on to the next card, the second lands in that card's pause.
  w.Tap(next);
  w.Frame();
  w.Tap(next);
  w.Frame();
  EXPECT_EQ(w.tutorial->CurrentNum, 1);

  // A press begun before the card and let go after the pause does not click it either.
  w.Seconds(TutorialTapGuard::kDelay + 0.05f);
  w.Tap(next);              // to card 2
  w.rt->PointerDown(next);  // begun on card 2's first frame, inside its pause
  w.Seconds(1.0f);
  EXPECT_FALSE(w.tutorial->Btn->interactable()) << "usable under a press that began in the pause";
  w.rt->PointerUp(next);
  w.Frame();
  EXPECT_EQ(w.tutorial->CurrentNum, 2);
  w.Frame();
  EXPECT_TRUE(w.tutorial->Btn->interactable());

  // The money wait: the card comes back at 20 money while the player taps guests under it.
  w.Tap(next);
  w.Frame();
  ASSERT_TRUE(w.tutorial->IsWait);
  w.save->Player_Data.Money = 20;
  w.Frame();
  ASSERT_TRUE(w.tutorial->TutorialGroup->activeSelf());
  w.Tap(next);
  w.Frame();
  EXPECT_EQ(w.tutorial->CurrentNum, 3) << "the card back from the wait went by unread";
  w.Seconds(TutorialTapGuard::kDelay + 0.05f);
  w.Tap(next);
  w.Frame();
  EXPECT_EQ(w.tutorial->CurrentNum, 4);
}

// The laid-over buttons that lead between the scenes keep the same pause.
TEST(FirstTutorial, TheWayToTheShopWaitsItsMomentToo) {
  TutorialWorld w;
  w.Go("Main");
  w.tutorial->TutorialData_List = {Step(0, 0), Step(1, -1)};
  w.tutorial->SettingTutorial(0);
  w.Frame();
  Button* toWork = w.tutorial->ToWork_Button;
  EXPECT_FALSE(toWork->interactable());
  w.Tap(w.Middle("Tutorial_ToWork_Button"));
  w.Frames(24);
  EXPECT_EQ(w.rt->sceneName(), "Main");
  w.Touch("Tutorial_ToWork_Button");
  w.Frames(24);
  EXPECT_EQ(w.rt->sceneName(), "Work");
}

// The first step speaks of the counters at the top of the page: an arrow points at them then only.
TEST(FirstTutorial, TheFirstStepPointsAtTheCounters) {
  TutorialWorld w;
  w.Go("Main");
  ASSERT_NE(w.tutorial, nullptr);
  ASSERT_EQ(w.tutorial->CurrentNum, 0);
  GameObject* arrow = w.Obj("Tutorial_CountersPointer");
  ASSERT_NE(arrow, nullptr);
  const Rect counters = w.Obj("Counters")->GetComponent<RectTransform>()->WorldRect();
  const Rect a = arrow->GetComponent<RectTransform>()->WorldRect();
  EXPECT_LT(a.y, counters.y + counters.h + 10) << "the arrow's tip reaches up to the counters";
  EXPECT_GT(a.y + a.h, counters.y + counters.h - 40);
  w.Touch("Tutorial_Next_Button");
  EXPECT_EQ(w.tutorial->CurrentNum, 1);
  EXPECT_EQ(w.Obj("Tutorial_CountersPointer"), nullptr);
}
