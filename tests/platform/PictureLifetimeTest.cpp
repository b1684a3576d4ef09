// Pictures live as long as something in the game shows them: the runtime lets go of what a frame
// replaced and of what the old scene showed, while a picture the next scene shows too is kept
// rather than decoded again.
#include <gtest/gtest.h>

#include "platform/Image.h"
#include "tests/support/FakePng.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

namespace {
struct PictureWorld {
  PictureWorld() {
    for (auto name : {"Shared", "OnlyOne", "OnlyTwo", "Later"})
      dir.Write(std::string("Image/") + name + ".png", FakePng());
    w = std::make_unique<TestWorld>(dir.str());
    w->rt->RegisterScene("One", 0, [](Runtime& rt) { Show(rt, {"Shared", "OnlyOne"}); });
    w->rt->RegisterScene("Two", 1, [](Runtime& rt) { Show(rt, {"Shared", "OnlyTwo"}); });
  }
  static void Show(Runtime& rt, std::initializer_list<const char*> names) {
    for (const char* name : names)
      rt.CreateObject(name)->AddComponent<Image>()->sprite = rt.resources().LoadSprite(std::string("Image/") + name);
  }
  std::shared_ptr<Sprite> Shown(const char* name) const {
    GameObject* o = w->rt->FindObject(name);
    return o ? o->GetComponent<Image>()->sprite : nullptr;
  }
  TempDir dir;
  std::unique_ptr<TestWorld> w;
};

TEST(PictureLifetime, AReplacedPictureGoesAtTheEndOfItsFrame) {
  PictureWorld p;
  p.w->rt->LoadScene("One");
  p.w->Frame();
  std::weak_ptr<Sprite> before = p.Shown("OnlyOne");
  p.w->rt->FindObject("OnlyOne")->GetComponent<Image>()->sprite = p.w->resources.LoadSprite("Image/Later");
  EXPECT_FALSE(before.expired());  // the frame may still use it
  p.w->Frame();
  EXPECT_TRUE(before.expired());
  EXPECT_EQ(p.w->resources.CachedPictures(), (std::vector<std::string>{"Image/Later", "Image/Shared"}));
}

TEST(PictureLifetime, ASceneChangeKeepsOnlyWhatTheNewSceneShows) {
  PictureWorld p;
  p.w->rt->LoadScene("One");
  p.w->Frame();
  std::weak_ptr<Sprite> shared = p.Shown("Shared"), onlyOne = p.Shown("OnlyOne");
  p.w->rt->LoadScene("Two");
  p.w->Frame();
  EXPECT_TRUE(onlyOne.expired());
  EXPECT_EQ(p.Shown("Shared"), shared.lock());  // the same picture, not a new decoding
  EXPECT_EQ(p.w->resources.CachedPictures(), (std::vector<std::string>{"Image/OnlyTwo", "Image/Shared"}));
}
}  // namespace
