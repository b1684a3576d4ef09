// The event page is built the first time it opens and holds its pictures only while they show: a
// visit to the home scene that never opens it loads none of them, a tree page hidden behind another
// bookmark lets its background go, and a closed page lets every picture go.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/events/EventWorld.h"
#include "ui/ShownPicture.h"

namespace {
std::set<std::string> EventPictures(EventWorld& w) {
  std::set<std::string> held;
  for (const auto& path : w.resources.CachedPictures())
    if (path.starts_with("Image/Event/")) held.insert(path);
  return held;
}

// A player after the first ending of route A: the common route and route A are open.
void AfterFirstEnding(EventWorld& w) {
  w.ReachAllCommon();
  for (int k = 0; k < 3; ++k) w.Saved(1, k, 1, 2);
  w.save->LocalGameCharacterData_Arr[1].IsOpen = true;
  w.save->LocalGameCharacterData_Arr[1].EndIndex = 1;
}

TEST(EventPagePictures, NothingOfThePageBeforeItFirstOpens) {
  EventWorld w;
  w.rt->LoadScene("Main");
  w.Seconds(2);
  EXPECT_EQ(w.Object("EventPage"), nullptr);
  EXPECT_EQ(EventPictures(w), std::set<std::string>{});
}

TEST(EventPagePictures, OnlyTheShownTreePageWhileOpenAndNoneOnceClosed) {
  EventWorld w;
  AfterFirstEnding(w);
  w.Open();
  GameObject* page = w.Object("EventPage");
  ASSERT_NE(page, nullptr);
  std::set<std::string> held = EventPictures(w);
  EXPECT_TRUE(held.contains("Image/Event/Page_0"));
  EXPECT_TRUE(held.contains("Image/Event/Event_Header"));
  for (int i = 1; i < 5; ++i) EXPECT_FALSE(held.contains("Image/Event/Page_" + std::to_string(i))) << i;
  EXPECT_EQ(w.Page(1)->Chapter_List.size(), 3u) << "a hidden tree still grows its nodes as the page wakes";

  w.Press("EventBookMark_1");
  w.Seconds(1.1f);  // the store's sweep
  held = EventPictures(w);
  EXPECT_TRUE(held.contains("Image/Event/Page_1"));
  EXPECT_FALSE(held.contains("Image/Event/Page_0"));

  w.Press("EventClose_Button");
  w.Seconds(1.1f);
  EXPECT_EQ(EventPictures(w), std::set<std::string>{});

  // Opened again it is the same page, every shown picture back in place.
  w.Press("Event_Button");
  w.Frame();
  EXPECT_EQ(w.Object("EventPage"), page);
  std::vector<Image*> images;
  page->GetComponentsInChildren(images);
  int pictures = 0;
  for (Image* img : images)
    if (auto* held = img->gameObject()->GetComponent<ShownPicture>()) {
      ++pictures;
      ASSERT_TRUE(img->sprite) << img->gameObject()->name();
      EXPECT_EQ(img->sprite->path, held->path);
    }
  EXPECT_GT(pictures, 10);
}
}  // namespace
