// The event trees: the saved look of a chapter node for every saved answer state, the edit look's
// picks, the result node and the bookmarks' forecast.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "events/BookMark_D_Display.h"
#include "events/EventBookMarkClass.h"
#include "events/ResulClass.h"
#include "platform/Camera.h"
#include "platform/DrawList.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "tests/events/EventWorld.h"
#include "ui/ShownPicture.h"

namespace {
using EventW =
    EventWorld;  // not W: a batched build may compile this file with the story tests, whose W is StoryPlayerWorld

// Reads the object's own active flag, so a node on a hidden page can still count as shown. A null
// component counts as hidden.
bool Shown(Component* c) { return c && c->gameObject()->activeSelf(); }
bool LineShown(ChapterClass* node, int i) { return node->Line(i)->gameObject()->activeSelf(); }
// The colour index an answer item shows, -1 when it matches none.
int ColourOf(EventClass* item) {
  // The lowest matching index wins, so two equal colours in the palette would both be reported as
  // the first.
  for (size_t i = 0; i < item->Color_Arr.size(); ++i)
    if (item->Img->color == item->Color_Arr[i]) return static_cast<int>(i);
  return -1;
}
Color TitleColour(ChapterClass* node) { return node->Chapter_Button->gameObject()->GetComponent<Image>()->color; }

// One saved answer and the look expected from it. For a row with shown false the test stops after
// the visibility check, so its remaining fields are only fillers.
struct SavedLook {
  int select, open;
  bool shown;
  std::array<bool, 5> lines;
  bool white;            // title and question white (else grey)
  int colourA, colourB;  // colour index shown, -1 hidden
};

TEST(EventTreeSavedLook, EachSavedAnswerStateDrawsItsRow) {
  const SavedLook rows[] = {
      {0, 0, false, {}, false, 0, 0},
      {1, 0, false, {}, false, 0, 0},
      {1, 1, true, {false, true, false, true, false}, true, 1, -1},
      {1, 2, true, {false, true, false, true, false}, true, 1, 0},
      {2, 1, true, {false, false, true, false, true}, true, -1, 1},
      {2, 2, true, {false, false, true, false, true}, true, 0, 1},
      {0, 2, true, {false, true, true, true, true}, false, 0, 0},
  };
  EventW w;
  for (int k = 0; k < 7; ++k) w.Saved(0, k, rows[k].select, rows[k].open);
  w.Open();
  for (int k = 0; k < 7; ++k) {
    const SavedLook& row = rows[k];
    SCOPED_TRACE("select " + std::to_string(row.select) + " open " + std::to_string(row.open));
    ChapterClass* node = w.Node(k);
    EXPECT_EQ(Shown(node), row.shown);
    if (!row.shown) continue;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(LineShown(node, i), row.lines[i]) << "line " << i;
    EXPECT_EQ(TitleColour(node), row.white ? ChapterClass::kWhite : ChapterClass::kGrey);
    EXPECT_EQ(node->Question_Image->color, row.white ? ChapterClass::kWhite : ChapterClass::kGrey);
    EXPECT_EQ(Shown(node->SelectA_Button) ? ColourOf(node->SelectA_Button) : -1, row.colourA);
    EXPECT_EQ(Shown(node->SelectB_Button) ? ColourOf(node->SelectB_Button) : -1, row.colourB);
  }
  EXPECT_EQ(w.Node(0)->Chapter_Button->gameObject()->FindChild("Text")->GetComponent<Text>()->text,
            w.Node(0)->Chapter_Data->Chapter);
}

TEST(EventTreeSavedLook, TheLastCommonChapterLeadsNowhere) {
  EventW w;
  w.Saved(0, 7, 0, 2);
  w.Open();
  ChapterClass* last = w.Node(7);
  EXPECT_TRUE(LineShown(last, 1) && LineShown(last, 2));
  EXPECT_FALSE(LineShown(last, 3) || LineShown(last, 4));
  // ... and not after a pick in the edit look either.
  w.ReachAllCommon();
  w.Edit(true);
  for (int k = 0; k < 8; ++k) w.Pick(k, 'B');
  EXPECT_TRUE(LineShown(last, 2));
  EXPECT_FALSE(LineShown(last, 4));
}

TEST(EventTreeSavedLook, ViewModeAnswersTakeNoTouch) {
  EventW w;
  w.Saved(0, 0, 0, 2);
  w.Open();
  w.Pick(0, 'A');
  EXPECT_TRUE(w.Page(0)->SelectEvent_List.empty());
  EXPECT_EQ(ColourOf(w.Answer(0, 'A')), 0);
}

TEST(EventTreeEditLook, EditModeStartsAtTheFirstChapterAndOffersOneAtATime) {
  EventW w;
  w.ReachAllCommon();
  w.Open();
  w.Edit(true);
  EXPECT_TRUE(Shown(w.Node(0)));
  EXPECT_TRUE(LineShown(w.Node(0), 0));
  for (int k = 1; k < 8; ++k) EXPECT_FALSE(Shown(w.Node(k))) << k;
  w.Pick(0, 'A');
  EXPECT_TRUE(Shown(w.Node(1)));
  EXPECT_FALSE(Shown(w.Node(2)));
  EXPECT_EQ(ColourOf(w.Answer(0, 'A')), 2);
  EXPECT_TRUE(LineShown(w.Node(0), 1) && LineShown(w.Node(0), 3));
  EXPECT_FALSE(LineShown(w.Node(0), 0));
  EXPECT_FALSE(w.Answer(0, 'A')->Btn->interactable());
}

TEST(EventTreeEditLook, ChangingAPickMovesItToTheEndAndOffersTheSameNextChapter) {
  EventW w;
  w.ReachAllCommon();
  w.Open();
  w.Edit(true);
  w.Pick(0, 'A');
  w.Pick(1, 'A');
  w.Pick(2, 'B');
  w.Pick(3, 'B');  // chapter 4 now waits, fresh
  w.Pick(1, 'B');  // an earlier chapter changed
  auto& list = w.Page(0)->SelectEvent_List;
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list.back(), w.Answer(1, 'B'));
  EXPECT_EQ(std::count(list.begin(), list.end(), w.Answer(1, 'A')), 0);
  EXPECT_EQ(ColourOf(w.Answer(1, 'A')), 0);
  EXPECT_TRUE(w.Answer(1, 'A')->Btn->interactable());
  EXPECT_TRUE(Shown(w.Node(4)));
  EXPECT_EQ(ColourOf(w.Answer(4, 'A')), 0);
  EXPECT_FALSE(Shown(w.Node(5)));
}

TEST(EventTreeEditLook, EveryPickSounds) {
  EventW w;
  w.ReachAllCommon();
  w.Open();
  w.Edit(true);
  w.audio.effects.clear();
  w.Pick(0, 'A');
  w.Pick(1, 'B');
  EXPECT_EQ(std::count_if(w.audio.effects.begin(), w.audio.effects.end(),
                          [](auto& e) { return e.first == EventClass::kPickSound; }),
            2);
}

TEST(EventTreeResult, RoutePageShowsTheReachedEndingsAndHighlightsThisPlayThrough) {
  struct Case {
    int endIndex, isEnd;
    bool a, b;
    Color colourA, colourB;
  };
  const Case cases[] = {
      {0, 0, false, false, ResulClass::kGrey, ResulClass::kGrey},
      {1, 1, true, false, ResulClass::kWhite, ResulClass::kGrey},
      {2, 2, false, true, ResulClass::kGrey, ResulClass::kWhite},
      {3, 2, true, true, ResulClass::kGrey, ResulClass::kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("EndIndex " + std::to_string(c.endIndex));
    EventW w;
    w.save->LocalGameCharacterData_Arr[1].EndIndex = c.endIndex;
    w.save->Player_Data.IsEnd = c.isEnd;
    w.Open();
    ResulClass* result = w.Page(1)->Result_Class;
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(Shown(result));
    EXPECT_EQ(Shown(result->SelectA_Button), c.a);
    EXPECT_EQ(Shown(result->SelectB_Button), c.b);
    EXPECT_EQ(result->SelectA_Button->gameObject()->GetComponent<Image>()->color, c.colourA);
    EXPECT_EQ(result->SelectB_Button->gameObject()->GetComponent<Image>()->color, c.colourB);
    EXPECT_EQ(result->SelectA_Button->gameObject()->FindChild("Text")->GetComponent<Text>()->text,
              "結局一\u3000霧燈長明");
  }
}

TEST(EventTreeResult, PicksThroughARoutePageEndAtItsResultNode) {
  EventW w;
  w.Open();
  CharacterEventClass* page = w.Page(1);
  page->PreViewChapter(3);
  EXPECT_TRUE(Shown(page->Result_Class));
  for (ChapterClass* node : page->Chapter_List) EXPECT_FALSE(Shown(node));
}

float TreeTop(EventW& w) {
  auto* grop = w.Page(0)->Grop;
  return grop->GetComponent<RectTransform>()->WorldRect().y;
}
float PageTop(EventW& w) { return w.Page(0)->gameObject()->GetComponent<RectTransform>()->WorldRect().y; }

TEST(EventTreeScroll, ATallTreeFollowsADragGlidesAndStopsAtItsEnds) {
  EventW w;
  w.ReachAllCommon();
  w.Open();
  w.Frames(30);  // the home scene's fade-in is over
  ASSERT_FLOAT_EQ(TreeTop(w), PageTop(w));
  // Up by 300 pixels over ten frames, then let go: the tree glides on a little further.
  w.rt->PointerDown({360, 900});
  for (int i = 1; i <= 10; ++i) {
    w.rt->PointerMove({360, 900 - 30.f * i});
    w.Frame();
  }
  EXPECT_NEAR(TreeTop(w), PageTop(w) - 300, 1);
  w.rt->PointerUp({360, 600});
  w.Frames(10);
  EXPECT_LT(TreeTop(w), PageTop(w) - 310);
  w.Frames(600);
  const float glided = TreeTop(w);
  w.Frames(60);
  EXPECT_FLOAT_EQ(TreeTop(w), glided);  // at rest
  // A long drag down cannot pull the top of the tree below the top of the page.
  w.rt->PointerDown({360, 500});
  for (int i = 1; i <= 10; ++i) {
    w.rt->PointerMove({360, 500 + 200.f * i});
    w.Frame();
  }
  w.rt->PointerUp({360, 2500});
  w.Frames(30);
  EXPECT_FLOAT_EQ(TreeTop(w), PageTop(w));
}

// The viewport cuts the tree off where it ends: a node scrolled half under the header takes a press
// on its visible half only, and is drawn through the same cut.
TEST(EventTreeScroll, ANodeScrolledOutOfTheViewportTakesNoTouch) {
  EventW w;
  w.ReachAllCommon();
  w.Open();
  w.Frames(30);
  Button* first = w.Node(0)->Chapter_Button;
  ASSERT_NE(first, nullptr);
  auto title = [first] { return first->gameObject()->GetComponent<RectTransform>()->WorldRect(); };
  const Rect view = w.Object("EventViewport")->GetComponent<RectTransform>()->WorldRect();
  // Drag the first title's middle onto the viewport's top edge, and let go without a glide.
  const float by = title().y + title().h / 2 - view.y;
  ASSERT_GT(by, Runtime::kDragThreshold);
  w.rt->PointerDown({360, 1000});
  for (int i = 1; i <= 5; ++i) {
    w.rt->PointerMove({360, 1000 - by * static_cast<float>(i) / 5});
    w.Frame();
  }
  w.rt->PointerUp({360, 1000 - by});
  w.Page(0)->gameObject()->GetComponent<ScrollRect>()->velocity = 0;
  w.Frame();
  const Rect now = title();
  ASSERT_LT(now.y, view.y - 4);
  ASSERT_GT(now.y + now.h, view.y + 4);
  const float x = now.x + now.w / 2;
  EXPECT_EQ(w.rt->HitUI({x, view.y + 3}), first);
  UIElement* above = w.rt->HitUI({x, view.y - 3});
  for (GameObject* o = above ? above->gameObject() : nullptr; o; o = o->parent())
    EXPECT_NE(o->name(), "EventViewport") << above->gameObject()->name() << " pressed above the viewport";
  DrawList list;
  list.Build(*w.rt);
  bool clipped = false;
  for (auto& item : list.items)
    if (auto* c = std::get_if<ClipDraw>(&item); c && c->on)
      clipped |= c->rect.x == view.x && c->rect.y == view.y && c->rect.w == view.w && c->rect.h == view.h;
  EXPECT_TRUE(clipped);
}

TEST(EventTreeScroll, EditModeBringsTheOfferedChapterIntoView) {
  EventW w;
  w.ReachAllCommon();
  w.Open();
  w.Edit(true);
  EXPECT_FLOAT_EQ(TreeTop(w), PageTop(w));  // a short tree starts at the top
  Rect page = w.Page(0)->gameObject()->GetComponent<RectTransform>()->WorldRect();
  for (int k = 0; k < 8; ++k) {
    w.Pick(k, 'A');
    if (k + 1 >= 8) break;
    Rect node = w.Node(k + 1)->gameObject()->GetComponent<RectTransform>()->WorldRect();
    EXPECT_GE(node.y, page.y - 0.5f) << k;
    EXPECT_LE(node.y + node.h, page.y + page.h + 0.5f) << k;
  }
  // Leaving edit mode redraws the whole tree without a gap under it.
  w.Edit(false);
  Rect tree = w.Page(0)->Grop->GetComponent<RectTransform>()->WorldRect();
  EXPECT_GE(tree.y + tree.h, page.y + page.h - 0.5f);
}

Color MarkColour(EventW& w, int i) { return w.marks->EventBookMark_Arr[i]->Img->color; }

TEST(EventBookMarks, OnlyTheCommonRouteOpen) {
  EventW w;
  w.Open();
  EXPECT_EQ(MarkColour(w, 0), w.marks->EventBookMarkColor_Arr[0]);
  for (int i = 1; i < 5; ++i) {
    EXPECT_EQ(MarkColour(w, i), w.marks->EventBookMarkColor_Arr[2]) << i;
    EXPECT_EQ(w.marks->EventBookMark_Arr[i]->Status, 2);
    EXPECT_FALSE(w.marks->EventBookMark_Arr[i]->btn->interactable()) << i;
  }
}

TEST(EventBookMarks, TheForecastFollowsTheRouteRule) {
  struct Case {
    std::vector<std::pair<int, int>> picks;  // target, points
    int route;
  };
  const Case cases[] = {
      {{{0, 3}, {1, 3}}, 4},          // A and B tie
      {{}, 4},                        // nothing picked
      {{{0, 2}, {1, 1}, {2, 1}}, 1},  // A leads
      {{{0, 5}, {1, 5}, {2, 7}}, 3},
      {{{-1, 9}, {1, 1}}, 2},  // no route: counts nowhere
      {{{7, 9}, {1, 1}}, 2},   // out of range: counted nowhere, logged
  };
  EventW w;
  w.Open();
  for (const Case& c : cases) {
    w.marks->ResetPreview();
    for (auto [t, p] : c.picks) w.marks->SetPreview(t, p);
    EXPECT_EQ(w.marks->OpenBookMark(), c.route);
  }
  w.marks->ResetPreview();
  w.marks->SetPreview(-1, 5);
  EXPECT_EQ(w.marks->CharacherScore_Preview, (std::array<int32_t, 5>{}));
}

TEST(EventBookMarks, ThePreviewControlHighlightsTheForecastRoute) {
  EventW w;
  w.save->LocalGameCharacterData_Arr[2].IsOpen = true;
  w.ReachAllCommon();
  w.Open();
  w.Edit(true);
  // Chapters 0, 1 and 3 score 汐瑤 with answer B, A and A.
  w.Pick(0, 'B');
  w.Pick(1, 'B');
  w.Pick(2, 'B');
  w.Pick(3, 'A');
  w.Press("EventPreview_Button");
  EXPECT_EQ(MarkColour(w, 2), w.marks->EventBookMarkColor_Arr[3]);
  EXPECT_EQ(MarkColour(w, 0), w.marks->EventBookMarkColor_Arr[0]);
  EXPECT_TRUE(Log::Contains("要開啟腳色：2"));
}

TEST(EventBookMarks, LeavingEditModeMarksTheBookmarkTouchedLast) {
  EventW w;
  w.save->LocalGameCharacterData_Arr[3].IsOpen = true;
  w.Open();
  w.Press("EventBookMark_3");
  EXPECT_TRUE(w.Object("CharacterEvent_3"));
  EXPECT_FALSE(w.Object("CharacterEvent_0"));
  EXPECT_FALSE(w.Object("EventMode_Toggle"));  // edit mode belongs to the common route's page
  w.Press("EventBookMark_0");
  w.Edit(true);
  w.marks->TempIndex = 3;
  w.Edit(false);
  EXPECT_EQ(MarkColour(w, 3), w.marks->EventBookMarkColor_Arr[0]);
  EXPECT_EQ(MarkColour(w, 0), w.marks->EventBookMarkColor_Arr[1]);
}

TEST(EventBookMarks, RouteDLabelReadsItsNameOnceOpen) {
  EventW w;
  w.Open();
  auto* label = w.Object("EventBookMark_4")->FindChild("Name")->GetComponent<Text>();
  EXPECT_EQ(label->text, "?");
  w.Press("EventClose_Button");
  w.save->LocalGameCharacterData_Arr[4].IsOpen = true;
  w.Press("Event_Button");
  EXPECT_EQ(label->text, "翊");
}

TEST(EventPage, TheHomeSceneRestsUnderTheOpenPage) {
  EventW w;
  w.rt->LoadScene("Main");
  w.Frame();
  Camera* camera = w.rt->mainCamera();
  ASSERT_NE(camera, nullptr);
  w.Press("Event_Button");
  EXPECT_EQ(w.rt->mainCamera(), nullptr);
  w.Press("EventClose_Button");
  EXPECT_EQ(w.rt->mainCamera(), camera);
}

TEST(EventButton, OpensOnlyOnceARouteHasEnded) {
  const std::pair<std::optional<int>, bool> cases[] = {{std::nullopt, false}, {0, false}, {1, true}, {2, false}};
  for (auto [value, usable] : cases) {
    EventW w;
    w.prefs.DeleteKey("IsEvent");
    if (value) w.prefs.SetInt("IsEvent", *value);
    w.rt->LoadScene("Main");
    w.Frame();
    GameObject* button = w.Object("Event_Button");
    ASSERT_NE(button, nullptr);
    auto* b = button->GetComponent<Button>();
    EXPECT_EQ(b->interactable(), usable) << value.value_or(-1);
    // Its icon and label say so too, not only its round back.
    const Color want = usable ? b->normalColor : b->disabledColor;
    const Color label = button->FindChild("Text")->GetComponent<Text>()->color;
    EXPECT_TRUE(label.r == want.r && label.a == want.a) << value.value_or(-1);
  }
}

// The page is built the first time it opens and holds its pictures only while they show: a visit
// to the home scene that never opens it loads none of them, a tree page hidden behind another
// bookmark lets its background go, and a closed page lets every picture go.
std::set<std::string> EventPictures(EventWorld& w) {
  std::set<std::string> held;
  for (const auto& path : w.resources.CachedPictures())
    if (path.starts_with("Image/Event/")) held.insert(path);
  return held;
}

// A player after the first ending of route A: the common route and route A are open.
void PastTheFirstEnding(EventWorld& w) {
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
  PastTheFirstEnding(w);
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
