// The gallery page: which slots show on each tab, the story tab behind the all-routes story, the
// detail page for each kind, and what the page does with a catalogue that does not fit it.
#include <gtest/gtest.h>

#include "gallery/IllustratedClass.h"
#include "gallery/IllustratedGroupControl.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "tests/home/HomeWorld.h"
#include "tutorial/ExplanationPageControl.h"

namespace {
// Upper bound of the slot names probed, Illustrated_Slot_0 to Illustrated_Slot_14. ShownSlots
// would not notice a slot numbered 15 or above, so raise this together with the scene.
constexpr int kSlots = 15;

std::string Slot(int i) { return "Illustrated_Slot_" + std::to_string(i); }
// Probes the slots by name, and a hidden slot counts as absent because Obj finds active objects
// only. The result is in ascending order, so comparing it with {0, 5} checks both which slots show
// and that no other does.
std::vector<int> ShownSlots(HomeWorld& w) {
  std::vector<int> shown;
  for (int i = 0; i < kSlots; ++i)
    if (w.Obj(Slot(i))) shown.push_back(i);
  return shown;
}
// "A/B": B somewhere under the active object A.
std::string TextOf(HomeWorld& w, const std::string& object) {
  // The first slash ends the root name and the last one starts the target:
  // "ExplanationPage/Panel/Name" finds ExplanationPage, then its descendant Name, and the "Panel"
  // between them is not checked. Without a slash, find gives npos and substr takes the whole name.
  const auto slash = object.find('/');
  GameObject* o = w.Obj(object.substr(0, slash));
  if (o && slash != std::string::npos) o = o->FindDescendant(object.substr(object.rfind('/') + 1));
  // A missing object becomes a readable text, so the comparison fails with its name instead of a
  // null being dereferenced. An object that is found must carry a Text.
  return o ? o->GetComponent<Text>()->text : "(missing " + object + ")";
}
// Type 1 is the heroine catalogue and 0 the guest one, and the entries are positions in it. The
// unlocks go through the save, and the page picks them up when it is opened.
void Unlock(HomeWorld& w, int type, std::initializer_list<int> entries) {
  for (int e : entries) w.save->OpenIllustrated(type, e);
}
}  // namespace

TEST(GalleryPage, HeroineAndGuestTabsShowExactlyTheUnlockedEntries) {
  HomeWorld w;
  // The two tabs get different positions, so a page that mixed up the types would show the wrong
  // slots.
  Unlock(w, 1, {0, 5});
  Unlock(w, 0, {2});
  w.OpenMain();
  w.Press("Illustrated_Button");
  EXPECT_EQ(ShownSlots(w), (std::vector<int>{0, 5})) << "the heroine tab first";
  EXPECT_EQ(TextOf(w, Slot(5) + "/Name_Txt"), w.gallery->Girl_IllustratedData_List[5].Name);
  auto* five = w.Obj(Slot(5))->GetComponent<IllustratedClass>();
  EXPECT_EQ(five->Name, w.gallery->Girl_IllustratedData_List[5].Name);
  EXPECT_EQ(five->Type, "Girl");
  EXPECT_NE(five->Icon_img->sprite, nullptr);
  EXPECT_EQ(five->Picture, nullptr) << "a filled tab holds icons only";
  EXPECT_EQ(w.Obj("Empty_Txt"), nullptr);

  w.Press("BookMark_Guest");
  EXPECT_EQ(ShownSlots(w), (std::vector<int>{2}));
  EXPECT_EQ(w.Obj(Slot(2))->GetComponent<IllustratedClass>()->Name, w.gallery->Guest_IllustratedData_List[2].Name);
}

TEST(GalleryPage, AnEmptyTabSaysWhatUnlocksItsPictures) {
  HomeWorld w;
  w.OpenMain();
  w.Press("Illustrated_Button");
  EXPECT_TRUE(ShownSlots(w).empty());
  ASSERT_NE(w.Obj("Empty_Txt"), nullptr);
  // Only a key word of the hint is matched: the story for heroines here, the customers for guests
  // below. The rest of the wording is free to change.
  EXPECT_NE(TextOf(w, "Empty_Txt").find("劇情"), std::string::npos);
  w.Press("BookMark_Guest");
  EXPECT_NE(TextOf(w, "Empty_Txt").find("客人"), std::string::npos);
  w.Press("Illustrated_Close");
  Unlock(w, 0, {0});
  w.Press("Illustrated_Button");
  w.Press("BookMark_Guest");
  EXPECT_EQ(ShownSlots(w), (std::vector<int>{0})) << "an unlock made meanwhile shows on the next opening";
  EXPECT_EQ(w.Obj("Empty_Txt"), nullptr);
}

TEST(GalleryPage, StoryTabOnlyAfterTheAllRoutesStoryThenEveryPictureShows) {
  // Only 2 opens the tab. At 1 the all-routes story is still to be played, so the tab must stay
  // hidden just as at 0.
  for (int allOver : {0, 1, 2}) {
    SCOPED_TRACE(allOver);
    HomeWorld w;
    w.prefs.SetInt("AllStoryOver", allOver);
    w.OpenMain();
    w.Press("Illustrated_Button");
    GameObject* tab = w.Obj("BookMark_CG");
    EXPECT_EQ(tab != nullptr, allOver == 2);
    auto* page = w.rt->Find<IllustratedGroupControl>();
    // Called directly because a hidden tab cannot be pressed. This checks that the page itself
    // refuses the switch, not merely that the bookmark is out of sight.
    page->ClickBookMark(IllustratedGroupControl::kStoryTab);
    if (allOver != 2) {
      EXPECT_EQ(page->CurrentTab(), 0) << "refused while the tab is hidden";
      EXPECT_EQ(w.Obj("Cg_Illustrated_Btn"), nullptr);
      continue;
    }
    w.Press("Illustrated_Close");
    // The second way in: the home page's own button, which exists only in this state, must land on
    // the story tab.
    w.Press("Cg_Illustrated_Btn");
    EXPECT_EQ(page->CurrentTab(), IllustratedGroupControl::kStoryTab);
    const int entries = static_cast<int>(w.gallery->CG_IllustratedData_List.size());
    std::vector<int> all;
    // Expects every position that has a slot: 4 entries would give 0 to 3, and 20 entries would
    // give 0 to 14.
    for (int i = 0; i < std::min(entries, kSlots); ++i) all.push_back(i);
    EXPECT_EQ(ShownSlots(w), all) << "no unlock needed";
  }
}

TEST(GalleryPage, DetailPageForEachKind) {
  const struct {
    const char* tab;
    const char* kind;
  } cases[] = {{"BookMark_Girl", "Girl"}, {"BookMark_Guest", "Guest"}, {"BookMark_CG", "CG"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    HomeWorld w;
    // Needed for the CG case, whose bookmark is hidden otherwise. The assertion inside Press
    // leaves only Press, so a missing tab would let this test run on with the wrong page.
    w.prefs.SetInt("AllStoryOver", 2);
    Unlock(w, 1, {0});
    Unlock(w, 0, {0});
    w.OpenMain();
    w.Press("Illustrated_Button");
    w.Press(c.tab);
    // Taken before the press and kept to the end, so the same slot is seen gaining its Picture as
    // the detail opens and losing it as the detail closes.
    auto* slot = w.Obj(Slot(0))->GetComponent<IllustratedClass>();
    w.Press(Slot(0));
    ASSERT_NE(slot->Picture, nullptr) << "loaded as the page opens";
    const bool story = std::string(c.kind) == "CG";
    EXPECT_EQ(w.Obj("ExplanationPage") != nullptr, !story);
    EXPECT_EQ(w.Obj("Cg_Picture") != nullptr, story);
    if (story) {
      auto* cg = w.Obj("Cg_Picture")->GetComponent<Image>();
      EXPECT_EQ(cg->sprite, slot->Picture);
      // The picture must cover the 720 x 1280 screen with no gap and touch it exactly on one axis.
      // A square picture, for example, passes at 1280 x 1280: the height matches and the width
      // overflows. The comparison is exact, so a rounded scale would fail it.
      const Vector2 size = cg->rect()->size;
      EXPECT_TRUE(size.x >= 720 && size.y >= 1280 && (size.x == 720 || size.y == 1280))
          << "fills the screen exactly in one direction: " << size.x << " x " << size.y;
      w.Press("Cg_Picture");  // a touch anywhere closes it
      EXPECT_EQ(w.Obj("Cg_Picture"), nullptr);
    } else {
      EXPECT_EQ(TextOf(w, "ExplanationPage/Panel/Name"), slot->Name);
      EXPECT_EQ(TextOf(w, "ExplanationPage/Panel/Explanation"), slot->Explanation);
      EXPECT_EQ(w.Obj("ExplanationPage")->FindDescendant("Picture")->GetComponent<Image>()->sprite, slot->Picture);
      w.Press("Explanation_Close");
      EXPECT_EQ(w.Obj("ExplanationPage"), nullptr);
    }
    EXPECT_EQ(slot->Picture, nullptr) << "let go as the page closes";
  }
}

// A page of three slots over the fixture catalogues (15 heroine entries, pictures mostly missing).
struct SmallPage : HomeWorld {
  SmallPage() : HomeWorld(Fixtures() + "/content") {
    rt->LoadScene("Main");
    Frame();
    GameObject* o = rt->CreateObject("SmallPage");
    // Kept inactive while it is built, so each test can set unlocks and catalogue entries first
    // and then switch the page on to fill its slots.
    o->SetActive(false);
    for (int i = 0; i < 3; ++i) {
      GameObject* s = o->AddChild("Slot_" + std::to_string(i));
      s->AddComponent<Image>();
      s->AddChild("Name")->AddComponent<Text>();
      slots.push_back(s->AddComponent<IllustratedClass>());
    }
    page = o->AddComponent<IllustratedGroupControl>();
    detail = rt->CreateObject("Detail")->AddComponent<ExplanationPageControl>();
    // The picture is assigned by hand, since this detail page is not the one built with the scene.
    detail->Picture = rt->CreateObject("Picture")->AddComponent<Image>();
  }
  std::vector<IllustratedClass*> slots;
  IllustratedGroupControl* page = nullptr;
  ExplanationPageControl* detail = nullptr;
};

TEST(GalleryPage, CatalogueLongerThanTheSlotsShowsWhatFits) {
  SmallPage w;
  // Unlocks all 15 heroine entries against three slots, so filling must stop at the last slot and
  // not run past the array.
  for (int i = 0; i < 15; ++i) w.save->OpenIllustrated(1, i);
  w.page->gameObject()->SetActive(true);
  ASSERT_EQ(w.page->Illustrated_Arr.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(w.slots[i]->gameObject()->activeSelf());
    EXPECT_EQ(w.slots[i]->Name, w.gallery->Girl_IllustratedData_List[i].Name);
  }
}

TEST(GalleryPage, EntryWhoseIdIsNotItsPositionAndMissingPicturesDoNotStopThePage) {
  SmallPage w;
  w.save->OpenIllustrated(1, 0);
  w.save->OpenIllustrated(1, 1);
  // Position and ID now differ for this entry: its name and unlock go by position 1, its picture
  // file by ID 3. Mixing the two up would give the wrong name or no picture.
  w.gallery->Girl_IllustratedData_List[1].ID = 3;  // the fixture has heroine picture 3 only
  w.page->gameObject()->SetActive(true);
  EXPECT_EQ(w.slots[1]->Name, w.gallery->Girl_IllustratedData_List[1].Name) << "filled from its position";
  EXPECT_EQ(w.slots[1]->ID, 3);
  EXPECT_EQ(w.slots[0]->Icon_img->sprite, nullptr) << "a missing icon leaves the slot without one";
  w.detail->ShowExplanationPage(w.slots[1]);
  EXPECT_NE(w.detail->Picture->sprite, nullptr) << "its picture by its ID";

  // Drops what was logged while the slots were filled, so only the two openings below are counted.
  Log::Clear();
  for (int i = 0; i < 2; ++i) {
    w.detail->ShowExplanationPage(w.slots[0]);
    EXPECT_EQ(w.detail->Picture->sprite, nullptr);
    EXPECT_TRUE(w.detail->gameObject()->activeSelf()) << "the page still opens with its texts";
    w.detail->CloseExplanationPage();
  }
  int reported = 0;
  // Adds 1 for each line that names the path. Opening the same missing picture twice must still
  // give a total of 1, or a player browsing the gallery would flood the log.
  for (const auto& line : Log::Lines()) reported += line.find("找不到圖片：Image/Girl/Picture_0") != std::string::npos;
  EXPECT_EQ(reported, 1) << "logged once, with its path";
}
