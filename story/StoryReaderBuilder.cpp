#include "story/StoryReaderBuilder.h"

#include <string>

#include "audio/ButtonAudio.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Outline.h"
#include "platform/RectMask2D.h"
#include "platform/RectTransform.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "story/StoryAuto.h"
#include "story/StoryFastForward.h"
#include "story/StoryLogPage.h"
#include "story/StoryLogSwipe.h"
#include "story/StoryRollback.h"
#include "ui/UIFactory.h"

namespace StoryReaderBuilder {
namespace {
// Design-time values (design pixels; button centres from the dialogue box's centre, which the bar shares).
constexpr Vector2 kButtonSize{88, 56};
constexpr float kButtonY = -148;  // on the box's top edge, clear of the text below it
// Right of the name plate (which ends at -50), the last one inside the box's right edge (345).
constexpr float kButtonX[] = {14, 108, 202, 296};
constexpr Color kInk{0.33f, 0.2f, 0.12f, 1};
constexpr Vector2 kPanelSize{640, 1040};
constexpr Vector2 kViewSize{560, 840};

// A pill with an icon and a word; its "Lit" child shows while the mode it starts runs.
Button* ReaderButton(GameObject* bar, const std::string& name, const std::string& icon, const std::string& word,
                     float x, GameObject** lit) {
  Button* b = UIFactory::MakeButton(bar, name, "Image/UI/Button_Reader", "", {x, kButtonY}, kButtonSize);
  b->gameObject()->AddComponent<ButtonAudio>();
  GameObject* o = b->gameObject();
  Image* on = UIFactory::Picture(o, "Lit", "Image/UI/Button_Reader_On", {0, 0}, kButtonSize);
  on->gameObject()->SetActive(false);
  if (lit) *lit = on->gameObject();
  UIFactory::Picture(o, "Icon", icon, {-23, -2}, {32, 32});
  Text* t = UIFactory::Label(o, "Text", word, {15, -2}, {48, 40}, 22, kInk, TextAnchor::MiddleCenter);
  t->bold = true;
  return b;
}

StoryLogPage* LogPage(GameObject* canvas) {
  GameObject* page = UIFactory::FullScreen(canvas, "StoryLog_Page");
  // The area around the list closes it; the panel is its sibling, so a touch on it stays there.
  Button* close =
      UIFactory::Cover(page, "StoryLog_Close", {0.05f, 0.03f, 0.08f, 0.6f})->gameObject()->AddComponent<Button>();
  close->normalColor = {1, 1, 1, 1};
  Image* panel = UIFactory::Picture(page, "StoryLog_Panel", "Image/UI/Dialog_Panel", {0, 0}, kPanelSize);
  panel->raycastTarget = true;
  Text* title = UIFactory::Label(panel->gameObject(), "Title", "對話紀錄", {0, -470}, {400, 60}, 38, kInk,
                                 TextAnchor::MiddleCenter);
  title->bold = true;
  auto* outline = title->gameObject()->AddComponent<Outline>();
  outline->effectColor = {1, 0.96f, 0.88f, 0.9f};
  outline->effectDistance = {2, 2};
  UIFactory::Label(panel->gameObject(), "Hint", "點一句回到那裡，點框外關閉", {0, 446}, {400, 40}, 22,
                   {0.55f, 0.4f, 0.28f, 1}, TextAnchor::MiddleCenter);
  Image* view = UIFactory::Picture(panel->gameObject(), "StoryLog_View", "", {0, -5}, kViewSize, {1, 1, 1, 0});
  view->raycastTarget = true;  // a drag anywhere on the list scrolls it
  view->gameObject()->AddComponent<RectMask2D>();
  GameObject* content = UIFactory::Rect(view->gameObject(), "StoryLog_Content", {0, 0}, {kViewSize.x, 0});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->content = content->GetComponent<RectTransform>();
  auto* log = page->AddComponent<StoryLogPage>();
  log->Scroll = scroll;
  log->Content = scroll->content;
  close->onClick.AddPersistentListener([log] { log->Close(); });
  page->SetActive(false);
  return log;
}
}  // namespace

GameObject* BuildButtons(GameObject* canvas, Vector2 boxCenter, Vector2 boxSize) {
  GameObject* bar = UIFactory::Rect(canvas, "StoryReader", boxCenter, boxSize);
  UIFactory::Anchored(bar, UIFactory::Anchor::Bottom);  // with the dialogue box, on the screen's bottom edge
  auto* fast = bar->AddComponent<StoryFastForward>();
  auto* automatic = bar->AddComponent<StoryAuto>();
  Button* ff =
      ReaderButton(bar, "StoryFastForward_Button", "Image/UI/Icon_FastForward", "快進", kButtonX[0], &fast->Mode.lit);
  ff->onClick.AddPersistentListener([fast] { fast->Click(); });
  Button* au =
      ReaderButton(bar, "StoryAuto_Button", "Image/UI/Icon_AutoPlay", "自動", kButtonX[1], &automatic->Mode.lit);
  au->onClick.AddPersistentListener([automatic] { automatic->Click(); });
  ReaderButton(bar, "StoryLog_Button", "Image/UI/Icon_Backlog", "紀錄", kButtonX[2], nullptr);
  auto* rollback = bar->AddComponent<StoryRollback>();
  Button* back = ReaderButton(bar, "StoryBack_Button", "Image/UI/Icon_Back", "返回", kButtonX[3], nullptr);
  back->onClick.AddPersistentListener([rollback] { rollback->Click(); });
  return bar;
}

void BuildLog(GameObject* canvas, GameObject* bar, Button* dialogueArea) {
  StoryLogPage* log = LogPage(canvas);
  bar->FindChild("StoryLog_Button")->GetComponent<Button>()->onClick.AddPersistentListener([log] { log->Open(); });
  dialogueArea->gameObject()->AddComponent<StoryLogSwipe>()->Log_Page = log;
}

}  // namespace StoryReaderBuilder
