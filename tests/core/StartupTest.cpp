#include <gtest/gtest.h>

#include "app/Scenes.h"
#include "core/LocalDataControl.h"
#include "core/SenceFadeEffect.h"
#include "core/SingletonObject.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "tests/support/TestWorld.h"

namespace {
struct StartupTest : ::testing::Test {
  TestWorld w;
  void Boot() {
    RegisterScenes(*w.rt);
    w.rt->LoadScene("Logo");
    w.Frame();
  }
  // Works only while the name scene is up, as the lookup result is used without a null check.
  Button* Confirm() { return w.rt->FindObject("Confirm_Button")->GetComponent<Button>(); }
};
}  // namespace

TEST_F(StartupTest, ChildrenSwitchOnOneByOneUnderTheLogo) {
  Boot();
  auto* so = w.rt->Find<SingletonObject>();
  ASSERT_NE(so, nullptr);
  EXPECT_GE(so->All_Index, 7);
  // Children switch on 0.3 s apart, so 0.31 s is just past the first step.
  w.Seconds(0.31f);
  EXPECT_EQ(so->Current_Index, 1);
  w.Seconds(0.3f);
  EXPECT_EQ(so->Current_Index, 2);
  // Brings the clock to 5.46 s, just short of the 5.5 s the logo takes; the next 0.2 s crosses it.
  w.Seconds(5.5f - 0.65f);
  EXPECT_EQ(w.rt->sceneName(), "Logo");  // 1 s in, 3.5 s held, 1 s out
  w.Seconds(0.2f);
  EXPECT_EQ(w.rt->sceneName(), "Name");
  EXPECT_TRUE(so->IsLoadOver());
  EXPECT_EQ(so->gameObject()->parent(), w.rt->persistentRoot());
}

TEST_F(StartupTest, NameIsNeededBeforeTheFirstChapterOpens) {
  Boot();
  w.Seconds(6);
  ASSERT_EQ(w.rt->sceneName(), "Name");
  w.Frame();
  EXPECT_FALSE(Confirm()->interactable());
  w.rt->TextInput("星");
  w.Frame();
  EXPECT_TRUE(Confirm()->interactable());
  // Adds to the text already typed, so the name becomes both inputs joined.
  w.rt->TextInput("仔😀");
  w.Frame();
  Confirm()->OnClick();
  w.Frame();
  EXPECT_EQ(w.rt->sceneName(), "Story");
  auto* save = w.rt->Find<LocalDataControl>();
  EXPECT_EQ(save->Player_Data.Name, "星仔😀");
  EXPECT_NE(w.prefs.GetString("PlayerData").find("星仔😀"), std::string::npos);
}

// Where the logo sends a named player, by the stored record: home once a chapter of this
// play-through is finished; straight into the next chapter after play again; and into the free
// first chapter, from its start, when it was left before its end (it is never sold on the home page).
TEST_F(StartupTest, ReturningPlayerGoesHomeAndPlayAgainGoesStraightToTheStory) {
  Boot();
  w.Seconds(6);
  w.rt->TextInput("阿明");
  w.Frame();
  Confirm()->OnClick();
  w.Frame();
  const auto prefs = w.prefs.values;
  struct Case {
    const char* name;
    const char* from;  // in the stored player record
    const char* to;
    const char* scene;
  };
  const Case cases[] = {
      {"first chapter finished", R"("StoryIndex":-1)", R"("StoryIndex":0)", "Main"},
      {"a route chapter finished", R"("CharacherIndex":0,"StoryIndex":-1)", R"("CharacherIndex":2,"StoryIndex":-1)",
       "Main"},
      {"play again", R"("IsBackTime":0)", R"("IsBackTime":1)", "Story"},
      {"first chapter left before its end", "", "", "Story"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld again;
    again.prefs.values = prefs;
    std::string pd = again.prefs.GetString("PlayerData");
    if (*c.from) {
      const auto at = pd.find(c.from);
      ASSERT_NE(at, std::string::npos) << pd;
      pd.replace(at, std::string(c.from).size(), c.to);
      again.prefs.SetString("PlayerData", pd);
    }
    RegisterScenes(*again.rt);
    again.rt->LoadScene("Logo");
    again.Seconds(6);
    EXPECT_EQ(again.rt->sceneName(), c.scene);
    EXPECT_NE(again.prefs.GetString("PlayerData").find("\"IsBackTime\":0"), std::string::npos);
    auto* save = again.rt->Find<LocalDataControl>();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->Player_Data.Name, "阿明");
    EXPECT_EQ(save->Player_Data.Tutorial_Index, 0) << "the tutorial still follows the first chapter";
  }
}

// Play again on a save whose route has no chapter to prepare (a damaged or edited record) still
// leaves the logo: the home page opens, with the log line.
TEST_F(StartupTest, PlayAgainWithNothingToPrepareGoesHome) {
  w.prefs.SetString("PlayerData", R"({"Name":"阿明","CharacherIndex":7,"StoryIndex":55,"IsBackTime":1})");
  Boot();
  w.Seconds(6);
  EXPECT_EQ(w.rt->sceneName(), "Main");
  EXPECT_TRUE(Log::Contains("<<防呆>>劇情內無內容"));
  // Cleared even though no story opened, so the request is not repeated at the next start.
  EXPECT_NE(w.prefs.GetString("PlayerData").find("\"IsBackTime\":0"), std::string::npos);
}

TEST_F(StartupTest, SceneFadeTakesTenFramesAndRestarts) {
  w.rt->RegisterScene("Next", 7, [](Runtime&) {});
  GameObject* o = w.rt->CreateObject("fade");
  o->AddComponent<RectTransform>();
  auto* img = o->AddComponent<Image>();
  auto* fade = o->AddComponent<SenceFadeEffect>();
  fade->SceneName = "Next";
  w.Frames(10);
  EXPECT_FLOAT_EQ(img->fillAmount, 0);
  EXPECT_FALSE(fade->enabled());
  fade->FadeOut();
  w.Frames(5);
  // Five frames are already done. Had the fade carried on, the scene would change within the next
  // nine; restarted, it needs all ten.
  fade->FadeOut();  // restarts from nothing
  w.Frames(9);
  EXPECT_NE(w.rt->sceneName(), "Next");
  w.Frames(1);
  EXPECT_EQ(w.rt->sceneName(), "Next");
}

TEST_F(StartupTest, TheLogoHandsOverToTheHomeMusic) {
  Boot();
  w.Seconds(6);
  ASSERT_EQ(w.rt->sceneName(), "Name");
  w.Seconds(1.5f);
  EXPECT_EQ(w.audio.music, "BGM_02");
}
