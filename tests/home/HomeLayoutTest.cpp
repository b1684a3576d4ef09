// The home page's floor and rug: the girl's floor and her bubble kept clear of the page's buttons,
// and the next chapter's card on the rug.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "home/MainGirlClass.h"
#include "home/MainPageControl.h"
#include "home/NextChapterCard.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "tests/story/StoryPlayerWorld.h"

namespace {
using W = StoryPlayerWorld;

constexpr float kDrawnHalfWidth = 99.f / 128;  // the widest look's drawn half-width at size 1
constexpr float kDrawnHeight = 2.35f;          // the tallest look's drawn height at size 1

const char* const kCornerButtons[] = {"Setting_Button", "Illustrated_Button", "Event_Button", "Cg_Illustrated_Btn"};
const char* const kAllButtons[] = {"Setting_Button", "Illustrated_Button", "Event_Button", "Cg_Illustrated_Btn",
                                   "Story_Button",   "Work_Button",        "AllOver_Btn",  "NextChapter_Card"};

bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A button's rectangle with its caption under it, hidden or not (the page shows some later).
Rect ButtonWithCaption(GameObject* o) {
  Rect r = o->GetComponent<RectTransform>()->WorldRect();
  if (GameObject* caption = o->FindChild("Text")) {
    const Rect c = caption->GetComponent<RectTransform>()->WorldRect();
    const float x0 = std::min(r.x, c.x), y0 = std::min(r.y, c.y);
    r = {x0, y0, std::max(r.x + r.w, c.x + c.w) - x0, std::max(r.y + r.h, c.y + c.h) - y0};
  }
  return r;
}

GameObject* OnPage(W& w, const char* name) {
  GameObject* canvas = w.rt->FindObject("Canvas");
  return canvas ? canvas->FindDescendant(name) : nullptr;
}

struct HomeLayoutTest : ::testing::Test {
  W w;
  MainGirlClass* girl = nullptr;
  void SetUp() override {
    w.rt->LoadScene("Main");
    w.Frame();
    girl = w.rt->Find<MainGirlClass>();
    ASSERT_NE(girl, nullptr);
  }
  // Her drawn rectangle in canvas units.
  Rect Girl() const {
    Camera* cam = w.rt->mainCamera();
    const Vector3 p = girl->gameObject()->position();
    const float size = std::abs(girl->gameObject()->localScale.y);
    const Vector2 a = cam->WorldToScreenPoint({p.x - kDrawnHalfWidth * size, p.y + kDrawnHeight * size, 0});
    const Vector2 b = cam->WorldToScreenPoint({p.x + kDrawnHalfWidth * size, p.y, 0});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
  }
  void ExpectClear(const std::string& when) {
    for (const char* name : kCornerButtons) {
      GameObject* o = OnPage(w, name);
      ASSERT_NE(o, nullptr) << name;
      ASSERT_FALSE(Overlaps(Girl(), ButtonWithCaption(o)))
          << when << ": she stands under " << name << " at " << girl->gameObject()->position().x << ","
          << girl->gameObject()->position().y;
    }
  }
};
}  // namespace

TEST_F(HomeLayoutTest, TheGirlNeverStandsUnderTheCornerButtons) {
  for (int i = 0; i < 60 * 240; ++i) {  // four minutes of random walks
    w.Frame();
    if (i % 20 == 0) ExpectClear("walking");
    if (HasFatalFailure()) return;
  }
  // Her touch area is her floor: a touch on the far corners of the view misses it, and a run to
  // the corners of the area itself stays clear.
  auto* range = w.rt->FindObject("ClickRange")->GetComponent<BoxCollider2D>();
  for (Vector2 far : {Vector2{-2.7f, -0.2f}, {2.7f, -0.2f}, {-2.7f, -3.5f}, {2.7f, -3.5f}})
    EXPECT_FALSE(range->Contains(far)) << far.x << "," << far.y;
  for (Vector2 c : {Vector2{girl->RangeX.x, girl->RangeY.y},
                    {girl->RangeX.y, girl->RangeY.y},
                    {girl->RangeX.x, girl->RangeY.x},
                    {girl->RangeX.y, girl->RangeY.x}}) {
    EXPECT_TRUE(range->Contains({c.x * 0.99f, c.y + (c.y > -1.3f ? -0.01f : 0.01f)}));
    girl->Run({c.x, c.y, 0});
    for (int i = 0; i < 300; ++i) {
      w.Frame();
      if (i % 10 == 0) ExpectClear("running");
      if (HasFatalFailure()) return;
    }
  }
}

// Wherever she stands on her floor, her bubble, at its offset beside her, covers no button.
TEST_F(HomeLayoutTest, HerBubbleNeverCoversAButton) {
  const int steps = 6;
  for (int i = 0; i <= steps; ++i) {
    for (int j = 0; j <= steps; ++j) {
      const float x = girl->RangeX.x + (girl->RangeX.y - girl->RangeX.x) * i / steps;
      const float y = girl->RangeY.x + (girl->RangeY.y - girl->RangeY.x) * j / steps;
      girl->gameObject()->SetPosition({x, y, y / 10});
      girl->OnPointerDown({});
      w.Frame();
      GameObject* bubble = w.rt->FindObject("TalkDialog");
      ASSERT_NE(bubble, nullptr);
      const Rect b = bubble->GetComponent<RectTransform>()->WorldRect();
      for (const char* name : kAllButtons) {
        GameObject* o = OnPage(w, name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_FALSE(Overlaps(b, ButtonWithCaption(o)))
            << "her bubble covers " << name << " with her at " << x << "," << y;
      }
    }
  }
}

namespace {
std::string CardText(W& w, const char* name) {
  return w.rt->FindObject("NextChapter_Card")->FindDescendant(name)->GetComponent<Text>()->text;
}
}  // namespace

// The card says what the story button offers: the title, the price, and what is missing, that
// the money is there, or that it is free this time; it prepares nothing and logs nothing.
TEST(NextChapterCard, TellsTheNextChapterItsPriceAndWhatIsMissing) {
  W w;
  w.select->SetStoryData();
  const int price = w.select->StoryPlayer_Data.Price;
  ASSERT_GT(price, 10);
  const std::string title = MainPageControl::TitleOf(w.select->StoryPlayer_Data, w.save->Player_Data);
  ASSERT_FALSE(title.empty());
  w.select->StoryPlayer_Data = {};  // nothing prepared: the card must find it out for itself
  struct Case {
    int money;
    bool paid;
    std::string price, note;
  } cases[] = {
      {price - 7, false, std::to_string(price), "還差 7 金錢"},
      {price, false, std::to_string(price), NextChapterCard::kReadyNote},
      {3, true, "0", NextChapterCard::kFreeNote},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    w.save->Player_Data.Money = c.money;
    if (c.paid) {
      StoryPlayerData bought;
      ASSERT_TRUE(w.select->PeekStoryData(bought));
      w.save->SavePaidStory(bought);
    }
    const std::vector<std::string> before = Log::Lines();
    w.rt->LoadScene("Main");
    w.Frames(2);
    ASSERT_NE(w.rt->FindObject("NextChapter_Card"), nullptr);
    EXPECT_EQ(CardText(w, "Title_txt"), "下一章「" + title + "」");
    EXPECT_EQ(CardText(w, "Price_txt"), c.price);
    EXPECT_EQ(CardText(w, "Note_txt"), c.note);
    EXPECT_TRUE(w.select->StoryPlayer_Data.Story_Data->empty()) << "the card prepared a chapter";
    const std::vector<std::string> after = Log::Lines();
    for (size_t i = before.size(); i < after.size(); ++i)
      if (after[i].rfind("scene ", 0) != 0) ADD_FAILURE() << "logged: " << after[i];
  }
}

TEST(NextChapterCard, ATapIsATapOnTheStoryButtonAndItGivesWayToPlayAgain) {
  W w;
  w.rt->LoadScene("Main");
  w.Frame();
  ASSERT_EQ(w.rt->FindObject("StoryPage"), nullptr);
  w.rt->FindObject("NextChapter_Card")->GetComponent<Button>()->OnClick();
  w.Frame();
  ASSERT_NE(w.rt->FindObject("StoryPage"), nullptr) << "the story button's dialog";
  EXPECT_EQ(w.rt->FindObject("StoryPage")->FindDescendant("Dialog_Txt")->GetComponent<Text>()->text,
            "確定要進入劇情嗎？\n消耗金錢" + std::to_string(w.select->StoryPlayer_Data.Price));
  for (int over : {2, 3}) {
    W ended;
    ended.save->Player_Data.CharacherOver = over;
    ended.rt->LoadScene("Main");
    ended.Frames(2);
    EXPECT_NE(ended.rt->FindObject("AgainBtn"), nullptr);
    EXPECT_EQ(ended.rt->FindObject("NextChapter_Card"), nullptr) << over;
  }
}
