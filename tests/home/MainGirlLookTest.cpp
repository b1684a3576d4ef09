// The home girl wears one look at a time, so only that look's frames are loaded: every look's
// frames at once would hold nine times the pictures of the one on screen.
#include <gtest/gtest.h>

#include <set>

#include "app/Scenes.h"
#include "core/LocalDataControl.h"
#include "home/MainGirControl.h"
#include "home/MainScene.h"
#include "tests/support/TestWorld.h"

namespace {
// The looks whose frames the resource store holds, by the number in their frames' names.
std::set<int> LooksHeld(TestWorld& w) {
  std::set<int> looks;
  const std::string folder = "Image/Main/Girl/Girl";
  for (const auto& path : w.resources.CachedPictures())
    if (path.starts_with(folder)) looks.insert(std::stoi(path.substr(folder.size())));
  return looks;
}

TEST(MainGirlLook, OnlyTheLookSheWearsIsLoaded) {
  for (int level : {0, 3, 8}) {
    SCOPED_TRACE("look " + std::to_string(level));
    TestWorld w;
    w.rt->RegisterScene("Main", 3, BuildHomeScene);
    auto* save = w.BuildPersistent()->GetComponentInChildren<LocalDataControl>();
    save->CreatePlayer("阿明星");
    save->Player_Data.GirlLevel = level;
    w.rt->LoadScene("Main");
    w.Frames(2);
    auto* girl = w.rt->Find<MainGirControl>();
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(girl->Anim_Arr.size(), 9u);  // a slot for every look
    ASSERT_TRUE(girl->Anim_Arr[level]);
    EXPECT_EQ(LooksHeld(w), std::set<int>{level});
  }
}
}  // namespace
