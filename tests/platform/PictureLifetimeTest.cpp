// Pictures live as long as something in the game shows them: the runtime lets go of what a frame
// replaced and of what the old scene showed, while a picture the next scene shows too is kept
// rather than decoded again.
#include <gtest/gtest.h>

#include "platform/Image.h"
#include "platform/soft/PngFile.h"
#include "platform/soft/StbImageDecoder.h"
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
  // Pixels decoded as the game decodes them (the test world leaves decoding off), from real files.
  void Decode() {
    for (auto name : {"Shared", "OnlyOne", "OnlyTwo", "Later"}) {
      std::string error;
      ASSERT_TRUE(PngFile::Write(PixelImage(16, 32, 0xff336699u), dir.str() + "/Image/" + name + ".png", error))
          << error;
    }
    ResourceStore::SetImageDecoder(&decoder);
    ResourceStore::SetDecodePixels(true);
  }
  ~PictureWorld() {
    ResourceStore::SetImageDecoder(nullptr);
    ResourceStore::SetDecodePixels(false);
  }
  std::shared_ptr<Sprite> Shown(const char* name) const {
    GameObject* o = w->rt->FindObject(name);
    return o ? o->GetComponent<Image>()->sprite : nullptr;
  }
  TempDir dir;
  StbImageDecoder decoder;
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
// A page under another keeps its pictures but not their pixels: after five seconds off screen they
// go, and come back decoded when the page shows again (the same picture, its size kept).
TEST(PictureLifetime, PixelsOffScreenForFiveSecondsGoAndComeBackWhenShown) {
  PictureWorld p;
  p.Decode();
  p.w->rt->LoadScene("One");
  p.w->Frame();
  EXPECT_EQ(p.w->resources.DecodedPictures(), (std::vector<std::string>{"Image/OnlyOne", "Image/Shared"}));
  std::shared_ptr<Sprite> onlyOne = p.Shown("OnlyOne");
  GameObject* page = p.w->rt->FindObject("OnlyOne");
  page->SetActive(false);
  p.w->Seconds(4);
  EXPECT_TRUE(onlyOne->surface) << "off screen for less than five seconds";
  p.w->Seconds(2);
  EXPECT_EQ(p.w->resources.DecodedPictures(), (std::vector<std::string>{"Image/Shared"}));
  EXPECT_EQ(p.w->resources.CachedPictures(), (std::vector<std::string>{"Image/OnlyOne", "Image/Shared"}));
  EXPECT_FALSE(onlyOne->texture);  // the renderer's copies went too
  EXPECT_GT(onlyOne->width, 0);
  page->SetActive(true);
  p.w->Seconds(1.1f);
  EXPECT_EQ(p.Shown("OnlyOne"), onlyOne);
  EXPECT_TRUE(onlyOne->surface);
  EXPECT_FALSE(onlyOne->letGo);
  // Drawn while let go, a picture is decoded and kept as when it was loaded.
  onlyOne->surface.reset();
  onlyOne->letGo = true;
  EXPECT_EQ(ResourceStore::Pixels(*onlyOne), onlyOne->surface);
  EXPECT_TRUE(onlyOne->surface);
}

// Right after a scene change only what the new scene shows keeps its pixels.
TEST(PictureLifetime, ASceneChangeLetsGoOfThePixelsTheNewSceneHoldsHidden) {
  PictureWorld p;
  p.Decode();
  p.w->rt->RegisterScene("Hidden", 2, [](Runtime& rt) {
    PictureWorld::Show(rt, {"Shared"});
    GameObject* hidden = rt.CreateObject("OnlyTwo");
    hidden->AddComponent<Image>()->sprite = rt.resources().LoadSprite("Image/OnlyTwo");
    hidden->SetActive(false);
  });
  p.w->rt->LoadScene("One");
  p.w->Frame();
  p.w->rt->LoadScene("Hidden");
  p.w->Frame();
  ASSERT_EQ(p.w->rt->sceneName(), "Hidden");
  EXPECT_EQ(p.w->resources.CachedPictures(), (std::vector<std::string>{"Image/OnlyTwo", "Image/Shared"}));
  EXPECT_EQ(p.w->resources.DecodedPictures(), (std::vector<std::string>{"Image/Shared"}));
}
}  // namespace
