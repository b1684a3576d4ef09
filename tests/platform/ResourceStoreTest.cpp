/*
 * Runs ResourceStore over small folders written to a temporary directory, so each case knows
 * exactly which files exist. Texts, clips and pictures are asked for by a path without extension;
 * clips and pictures are shared from a cache, and the release calls drop those that no one outside
 * holds. The picture case watches through a weak_ptr, because a shared_ptr would itself keep the
 * picture in use.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "tests/support/FakePng.h"
#include "tests/support/TempDir.h"

TEST(ResourceStore, FoldersListInByteOrderAndPathsNeedNoExtension) {
  TempDir dir;
  for (auto name : {"b.json", "A_End.json", "a.json", "a_2.json", "notes.md"})
    dir.Write(std::string("TextAsset/S/") + name, name);
  ResourceStore res(dir.str());
  std::vector<std::string> names;
  for (auto& t : res.LoadAllTexts("TextAsset/S")) names.push_back(t.name);
  // Capitals sort before small letters in byte order ('A' is 65, 'a' is 97), and notes.md is not
  // listed as a text.
  EXPECT_EQ(names, (std::vector<std::string>{"A_End", "a", "a_2", "b"}));
  EXPECT_EQ(res.LoadText("TextAsset/S/b").value_or(""), "b.json");
  EXPECT_FALSE(res.LoadText("TextAsset/S/notes").has_value());
  EXPECT_TRUE(res.LoadAllTexts("TextAsset/Missing").empty());
}

TEST(ResourceStore, ClipsAreCachedAndReleasedWhenUnused) {
  TempDir dir;
  dir.Write("Audio/SE/Hit.ogg", "x");
  dir.Write("Audio/SE/Get.wav", "x");
  ResourceStore res(dir.str());
  auto all = res.LoadAllClips("Audio/SE");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->name, "Get");
  auto hit = res.LoadClip("Audio/SE/Hit");
  EXPECT_EQ(hit, all[1]);
  // Leaves hit as the only reference the test holds, so the sweep must spare the clip on that
  // account alone.
  all.clear();
  res.ReleaseUnused();
  EXPECT_EQ(res.LoadClip("Audio/SE/Hit"), hit);  // still held, so still the same
}

TEST(ResourceStore, PathsThatLeaveTheContentFolderAreRefused) {
  TempDir dir;
  dir.Write("outside.json", "secret");
  dir.Write("content/TextAsset/a.json", "inside");
  dir.Write("content/TextAsset/Sub/b.json", "deeper");
  ResourceStore res(dir.str() + "/content");
  struct Case {
    const char* path;
    const char* text;  // nullptr: refused
  };
  // A ".." is judged by where the path ends: TextAsset/Sub/../a comes back to TextAsset/a and
  // loads, while ../outside points at a file that really exists.
  const Case cases[] = {{"TextAsset/a", "inside"},    {"TextAsset/Sub/../a", "inside"},
                        {"../outside", nullptr},      {"TextAsset/../../outside", nullptr},
                        {"../../..../evil", nullptr}, {"/etc/passwd", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Log::Clear();
    auto text = res.LoadText(c.path);
    EXPECT_EQ(text.value_or("refused"), c.text ? c.text : "refused");
    EXPECT_EQ(Log::Contains("資源路徑超出內容資料夾"), c.text == nullptr);
  }
  EXPECT_TRUE(res.LoadAllTexts("..").empty());
  // Resolves to TextAsset itself, where only a.json lies directly; Sub/b.json is not counted.
  EXPECT_EQ(res.LoadAllTexts("TextAsset/Sub/..").size(), 1u);
}

TEST(ResourceStore, ReleaseReplacedLetsGoOfPicturesNobodyHoldsOnceSomethingWasLoaded) {
  TempDir dir;
  for (auto name : {"Old", "New", "Kept"}) dir.Write(std::string("Image/") + name + ".png", FakePng());
  ResourceStore res(dir.str());
  auto kept = res.LoadSprite("Image/Kept");
  std::weak_ptr<Sprite> old = res.LoadSprite("Image/Old");  // shown once, held by nobody now
  res.ReleaseUnused();
  EXPECT_TRUE(old.expired());
  old = res.LoadSprite("Image/Old");
  auto shown = old.lock();
  // Uses up the load of Old while shown still holds it, so the reset below happens with no load
  // pending.
  res.ReleaseReplaced();
  shown.reset();
  // Nothing was handed out since: the frame pays nothing and the picture waits for the next sweep,
  // which comes within a second anyway.
  res.ReleaseReplaced();
  EXPECT_FALSE(old.expired());
  for (int frame = 0; frame < 60 && !old.expired(); ++frame) res.ReleaseReplaced();
  EXPECT_TRUE(old.expired());
  old = res.LoadSprite("Image/Old");
  shown = old.lock();
  res.ReleaseReplaced();
  shown.reset();
  shown = res.LoadSprite("Image/New");  // replaces it
  res.ReleaseReplaced();
  EXPECT_TRUE(old.expired());
  EXPECT_EQ(res.CachedPictures(), (std::vector<std::string>{"Image/Kept", "Image/New"}));
  EXPECT_EQ(res.LoadSprite("Image/Kept"), kept);
}
