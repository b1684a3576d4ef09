// The layout check finds what a player would call a broken screen, on small pages built for it,
// and lets a sound page through.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/LayoutCheck.h"
#include "app/StateDump.h"
#include "platform/Button.h"
#include "platform/DrawList.h"
#include "platform/Image.h"
#include "platform/Json.h"
#include "platform/Text.h"
#include "platform/soft/FontSet.h"
#include "platform/soft/SoftRenderer.h"
#include "platform/soft/StbImageDecoder.h"
#include "tests/home/HomeWorld.h"
#include "tests/support/TestWorld.h"
#include "ui/PopupEffect.h"
#include "ui/TouchArea.h"
#include "ui/UIFactory.h"

namespace {
// By the WCAG formula this ink on this paper comes to about 14:1, well over the 7:1 asked of the
// dialogue, so a label in the default colour on the bare panel has contrast to spare.
constexpr Color kPaper{1, 0.96f, 0.88f, 1};
constexpr Color kInk{0.2f, 0.12f, 0.08f, 1};

// A 600 x 600 paper panel on an empty canvas, with the renderer the check measures through. A test
// adds its parts, steps a frame, and then asks for the faults.
struct PageWorld : TestWorld {
  PageWorld() {
    canvas = UIFactory::Canvas("Canvas");
    panel = UIFactory::Picture(canvas, "Panel", "", {0, 0}, {600, 600}, kPaper)->gameObject();
  }
  // The position runs from the panel's centre to the box's centre, with y growing downwards. The
  // font size is fixed at 30, so a full-width character takes about 30 units, which the box sizes
  // in the tests rely on.
  Text* Say(const std::string& name, const std::string& text, Vector2 at, Vector2 size, Color color = kInk) {
    return UIFactory::Label(panel, name, text, at, size, 30, color, TextAnchor::MiddleCenter);
  }
  std::vector<std::string> Faults(bool open = true) { return LayoutCheck::Faults(*rt, renderer, open); }
  // Whether some fault names the object and says what.
  bool Finds(const std::string& object, const std::string& what, bool open = true) {
    // Both pieces must stand in the same message, so a fault of another object cannot satisfy the
    // search.
    for (const auto& f : Faults(open))
      if (f.find(object) != std::string::npos && f.find(what) != std::string::npos) return true;
    return false;
  }
  // The fonts stay declared above the renderer: members are built in this order, and the renderer
  // is constructed from them.
  FontSet fonts{FontFiles::Installed()};
  SoftRenderer renderer{fonts};
  GameObject* canvas = nullptr;
  GameObject* panel = nullptr;
};
}  // namespace

TEST(LayoutCheck, ASoundPageHasNoFaults) {
  PageWorld w;
  ASSERT_TRUE(w.fonts.ok());
  w.Say("Title", "星仔雜貨店", {0, -200}, {400, 60});
  // Nineteen full-width characters need about 570 units, so the line has to wrap to stay inside
  // the 500-unit box.
  w.Say("Body", "霧從海上漫上來，貓在每一級台階上打盹。", {0, 0}, {500, 200})->wrap = true;
  UIFactory::MakeButton(w.panel, "Ok", "", "好", {0, 200}, {200, 90}, 32, {1, 1, 1, 1})
      ->gameObject()
      ->GetComponent<Image>()
      ->color = {0.45f, 0.15f, 0.1f, 1};
  w.Frame();
  EXPECT_EQ(w.Faults(), std::vector<std::string>{});
}

TEST(LayoutCheck, FindsTextsThatSpillOverlapOrFadeIntoTheirBox) {
  struct Case {
    const char* what;
    void (*build)(PageWorld&);
    const char* object;
    const char* fault;
  } cases[] = {
      {"a line wider than its box",
       [](PageWorld& w) {
         // Ten characters, about 300 units on one line, in a box of 200.
         w.Say("Long", "一二三四五六七八九十", {0, 0}, {200, 50})->wrap = false;
       },
       "Long", "does not fit"},
      {"two lines taller than their box",
       [](PageWorld& w) {
         // About four characters fit across 130 units, so eight make two lines, around 60 units of
         // type in a height of 44.
         w.Say("Tall", "一二三四五六七八", {0, 0}, {130, 44});
       },
       "Tall", "does not fit"},
      {"one text on another",
       [](PageWorld& w) {
         w.Say("First", "星星", {0, 0}, {200, 60});
         // Each pair of characters covers about 60 x 30 units, so a shift of 20 and 10 still
         // leaves them crossing.
         w.Say("Second", "月亮", {20, 10}, {200, 60});
       },
       "First", "ink overlaps"},
      {"pale ink on paper",
       [](PageWorld& w) {
         w.Say("Pale", "星星", {0, 0}, {200, 60}, {0.75f, 0.72f, 0.68f, 1});
       },
       "Pale", "ink contrast"},
      {"the dialogue below 7:1 (5:1 is enough elsewhere)",
       [](PageWorld& w) {
         // About 5.9:1 on the paper by the WCAG formula: enough for an ordinary text, too little
         // for an object of this name.
         w.Say("Dialog_Txt", "星星", {0, 0}, {200, 60}, {0.42f, 0.36f, 0.32f, 1});
       },
       "Dialog_Txt", "needs 7.0:1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PageWorld w;
    ASSERT_TRUE(w.fonts.ok());
    c.build(w);
    w.Frame();
    EXPECT_TRUE(w.Finds(c.object, c.fault)) << ::testing::PrintToString(w.Faults());
  }
}

TEST(LayoutCheck, InkHiddenUnderAPanelOrADimLayerIsNotCounted) {
  PageWorld w;
  w.Say("Below", "星星", {0, 0}, {200, 60}, {0.75f, 0.72f, 0.68f, 1});  // pale, overlapped: both faults alone
  GameObject* page = UIFactory::Cover(w.canvas, "Page", {0, 0, 0, 0.6f})->gameObject();
  // The card covers the whole 200 x 60 box of Below, and Above lies on the card at the same spot.
  // A check that compared boxes without regard to what is painted over them would report the pair.
  UIFactory::Picture(page, "Card", "", {0, 0}, {300, 200}, kPaper);
  UIFactory::Label(page, "Above", "月亮", {0, 0}, {200, 60}, 30, kInk, TextAnchor::MiddleCenter);
  w.Frame();
  EXPECT_EQ(w.Faults(), std::vector<std::string>{});
}

TEST(LayoutCheck, ATouchAreaUnder80UnitsIsAFaultUntilItGrows) {
  PageWorld w;
  Button* small = UIFactory::MakeButton(w.panel, "Small", "", "", {0, 0}, {60, 60});
  w.Frame();
  EXPECT_FALSE(w.Finds("Small", "touch area", false)) << "only once the page is open";
  // MakeButton gives art this small a touch area of its own: without it, the fault shows.
  GameObject* area = small->gameObject()->FindChild("TouchArea");
  ASSERT_NE(area, nullptr);
  EXPECT_FALSE(w.Finds("Small", "touch area"));
  // With the child off, the button is left with its own 60 x 60 units, under the 80 the check asks
  // for.
  area->SetActive(false);
  w.Frame();
  EXPECT_TRUE(w.Finds("Small", "touch area"));
}

TEST(LayoutCheck, EveryFrameOfAPopInKeepsTheLaidOutTextInsideItsPanel) {
  PageWorld w;
  Text* t = w.Say("Body", "阿嬤留下的小店，從今天起由你來顧。請告訴我們你的名字。", {0, 0}, {500, 200});
  (void)t;
  auto* pop = w.panel->AddComponent<PopupEffect>();
  w.Frame();
  pop->SetPopup(true);
  int frames = 0;
  // The cap of 240 frames ends the loop if the effect never settles; the last check then fails
  // instead of the test hanging.
  for (; LayoutCheck::Popping(*w.rt) && frames < 240; ++frames) {
    w.Frame();
    ASSERT_EQ(w.Faults(false), std::vector<std::string>{}) << "frame " << frames;
  }
  // Without this, a pop-in that never started would skip the loop and pass.
  EXPECT_GT(frames, 10);
  EXPECT_FALSE(LayoutCheck::Popping(*w.rt));
}

TEST(LayoutCheck, ATextRunningOutOfItsPoppingPanelIsAFault) {
  PageWorld w;
  w.panel->AddComponent<PopupEffect>();
  // The box runs from 220 to 420 right of the panel's centre and the panel ends at 300, so ink
  // about 60 wide centred on 320 crosses the edge.
  w.Say("Wide", "星星", {320, 0}, {200, 60});  // half past the panel's right edge
  w.Seconds(2);                                // at rest
  EXPECT_TRUE(w.Finds("Wide", "outside its panel Panel", false));
}

TEST(LayoutCheck, TheDumpGivesRectsInkAndTouchAreasInCanvasUnits) {
  PageWorld w;
  w.Say("Fits", "星星", {0, -100}, {200, 60});
  w.Say("Spills", "一二三四五六七八九十", {0, 0}, {200, 50})->wrap = false;
  UIFactory::MakeButton(w.panel, "Small", "", "", {0, 150}, {60, 60});
  w.Frame();
  const Json objects = StateDump::Objects(*w.rt, &w.renderer.layout());
  auto find = [&](const std::string& name) {
    // Depth-first by name, and the first match wins. The result points into objects, which has to
    // outlive it. The walk is a std::function because a lambda cannot name itself to recurse.
    std::function<const Json*(const Json&)> walk = [&](const Json& list) -> const Json* {
      for (const Json& o : list) {
        if (o["name"] == name) return &o;
        if (const Json* hit = walk(o["children"])) return hit;
      }
      return nullptr;
    };
    return walk(objects);
  };
  const Json* fits = find("Fits");
  ASSERT_NE(fits, nullptr);
  // The panel is centred on the 720 x 1280 canvas: the text's box is 200 x 60 at (260, 510).
  EXPECT_EQ((*fits)["rect"], Json::parse("[260.0, 510.0, 200.0, 60.0]"));
  EXPECT_EQ((*fits)["color"][3], 1.0);
  EXPECT_EQ((*fits)["fontSize"], 30.0);
  EXPECT_EQ((*fits)["lines"], 1);
  EXPECT_EQ((*fits)["fits"], true);
  const Json& ink = (*fits)["inkRect"];
  EXPECT_GE(ink[0].get<float>(), 260);
  EXPECT_LE(ink[0].get<float>() + ink[2].get<float>(), 460);
  EXPECT_EQ((*find("Spills"))["fits"], false);
  const Json* small = find("Small");
  ASSERT_NE(small, nullptr);
  EXPECT_EQ((*small)["interactable"], true);
  // The button's centre is (360, 640 + 150), so its box starts at (330, 760); the 80-unit touch
  // area shares that centre and starts 10 units further left and up.
  EXPECT_EQ((*small)["rect"], Json::parse("[330.0, 760.0, 60.0, 60.0]"));
  EXPECT_EQ((*small)["hitRect"], Json::parse("[320.0, 750.0, 80.0, 80.0]")) << "its see-through touch area";
}

// A save that fails puts its banner over the home page: it reads, and nothing of the page it lies
// on runs into it.
TEST(LayoutCheck, TheSaveProblemBannerReadsOverTheHomePage) {
  HomeWorld w;
  StbImageDecoder decoder;  // the pixels behind the banner are the page's own
  ResourceStore::SetImageDecoder(&decoder);
  ResourceStore::SetDecodePixels(true);
  w.OpenMain();
  w.Seconds(1);
  // AddMoney writes at once, so with writes failing it is enough to raise the banner by the next
  // frame.
  w.prefs.failWrites = true;
  w.save->AddMoney(5);
  w.Frame();
  ASSERT_NE(w.rt->FindObject("SaveProblem_Text"), nullptr);
  DrawList list;
  list.Build(*w.rt);
  bool drawn = false;
  // An object can exist without being drawn, and an unseen banner would give no faults either, so
  // the draw list is searched for its text first.
  for (const auto& item : list.items)
    if (auto* t = std::get_if<TextDraw>(&item); t && t->source && t->source->gameObject()->name() == "SaveProblem_Text")
      drawn = true;
  ASSERT_TRUE(drawn) << "the banner is on screen, for the check to read";
  FontSet fonts{FontFiles::Installed()};
  SoftRenderer renderer{fonts};
  EXPECT_EQ(LayoutCheck::Faults(*w.rt, renderer, true), std::vector<std::string>{});
  ResourceStore::SetDecodePixels(false);
}
