#include "events/EventPageScene.h"

#include <array>
#include <string>

#include "audio/AudioControl.h"
#include "audio/ButtonAudio.h"
#include "events/BookMark_D_Display.h"
#include "events/CharacterEventClass.h"
#include "events/CharacterEventControl.h"
#include "events/EventBookMarkClass.h"
#include "events/EventBookMarkControl.h"
#include "events/EventButtonControl.h"
#include "events/EventPageControl.h"
#include "events/EventPageCover.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Outline.h"
#include "platform/RectMask2D.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "ui/ButtonDisplay.h"
#include "ui/LockedHint.h"
#include "ui/PopupEffect.h"
#include "ui/ShownPicture.h"
#include "ui/TouchArea.h"
#include "ui/UIFactory.h"
#include "widgets/DialogClass.h"

namespace {
// Design-time values, in design pixels from the screen centre (y down).
constexpr Vector2 kScreen{720, 1280};
constexpr float kTitleY = -584;
constexpr float kBookMarkY = -478;
constexpr Vector2 kBookMarkSize{124, 138};
constexpr float kBookMarkStep = 134;
constexpr float kControlsY = -372;
constexpr Vector2 kViewportCenter{0, 156};
constexpr Vector2 kViewportSize{720, 932};
constexpr Color kInk{0.33f, 0.2f, 0.12f, 1};
constexpr Color kCream{1, 0.97f, 0.9f, 1};
const std::array<const char*, 5> kBookMarkNames{"共通", "蘅音", "汐瑤", "晴嵐", "?"};
// Bookmark colours: the page shown, an open route, a closed route, the forecast route.
const std::vector<Color> kBookMarkColors{
    {1, 0.86f, 0.42f, 1}, {1, 1, 1, 1}, {0.5f, 0.47f, 0.45f, 1}, {1, 0.5f, 0.44f, 1}};

Text* Ink(GameObject* parent, const std::string& name, const std::string& text, Vector2 at, Vector2 size, int font,
          Color color = kInk) {
  return UIFactory::Label(parent, name, text, at, size, font, color, TextAnchor::MiddleCenter);
}

Button* PageButton(GameObject* parent, const std::string& name, const std::string& sprite, const std::string& label,
                   Vector2 at, Vector2 size, int font = 30) {
  Button* b = UIFactory::MakeButton(parent, name, sprite, label, at, size, font);
  b->gameObject()->AddComponent<ButtonAudio>();
  b->gameObject()->AddComponent<ButtonDisplay>();
  return b;
}

// The confirmation dialog, made like every two-button dialog of the home page.
DialogClass* JumpDialog(GameObject* parent) {
  Image* cover = UIFactory::Cover(parent, "EventDialog", {0.1f, 0.06f, 0.03f, 0.6f});
  auto* dialog = cover->gameObject()->AddComponent<DialogClass>();
  Image* panel = UIFactory::Picture(cover->gameObject(), "Panel", "Image/UI/Dialog_Panel", {0, -20}, {600, 520});
  dialog->Popup_Effect = panel->gameObject()->AddComponent<PopupEffect>();
  UIFactory::Picture(panel->gameObject(), "Icon", "Image/Event/Icon_Jump", {0, -180}, {104, 104});
  dialog->Dialog_Txt = Ink(panel->gameObject(), "Dialog_Txt", "", {0, -30}, {500, 200}, 32);
  dialog->SelectA = UIFactory::MakeButton(panel->gameObject(), "SelectA", "Image/UI/Button_Small", "確定", {-130, 170},
                                          {220, 92}, 32);
  dialog->SelectB =
      UIFactory::MakeButton(panel->gameObject(), "SelectB", "Image/UI/Button_Small", "取消", {130, 170}, {220, 92}, 32);
  cover->gameObject()->SetActive(false);
  return dialog;
}

EventBookMarkControl* BookMarks(GameObject* page, CharacterEventControl* pages, EventPageControl* modes,
                                GameObject* modeToggle) {
  GameObject* row = UIFactory::Rect(page, "EventBookMark", {0, kBookMarkY}, {kScreen.x, kBookMarkSize.y});
  UIFactory::Anchored(row, UIFactory::Anchor::Top);
  auto* control = row->AddComponent<EventBookMarkControl>();
  control->EventBookMarkColor_Arr = kBookMarkColors;
  for (int i = 0; i < 5; ++i) {
    const Vector2 at{(i - 2) * kBookMarkStep, 0};
    Button* b = UIFactory::MakeButton(row, "EventBookMark_" + std::to_string(i),
                                      "Image/Event/BookMark_" + std::to_string(i), "", at, kBookMarkSize);
    b->disabledColor = {1, 1, 1, 1};  // a closed route shows its own colour, not the button's
    b->gameObject()->AddComponent<EventBookMarkClass>();
    b->gameObject()->AddComponent<ButtonAudio>();
    // A plate of its own under the name: the bookmarks' colours (and their state tints) vary.
    UIFactory::Picture(b->gameObject(), "Plate", "Image/UI/Label_Plate", {0, 28}, {104, 46});
    Text* label = Ink(b->gameObject(), "Name", kBookMarkNames[i], {0, 28}, {110, 44}, 30, kCream);
    label->bold = true;
    auto* outline = label->gameObject()->AddComponent<Outline>();
    outline->effectColor = {0.3f, 0.18f, 0.1f, 0.9f};
    outline->effectDistance = {2, 2};
    if (i == 4) label->gameObject()->AddComponent<BookMark_D_Display>()->Name_txt = label;
    b->onClick.AddPersistentListener([control, pages, modeToggle, i] {
      control->ClickBookMark(i);
      pages->EventPageChange(i);
      // The jump back replays the common route, so only its page offers edit mode.
      if (modeToggle) modeToggle->SetActive(i == 0);
    });
  }
  (void)modes;
  return control;
}

// One tree page: a background in the heroine's colours and the container the tree grows in, which
// scrolls when it is taller than the page.
void TreePage(GameObject* viewport, int index) {
  Image* back = UIFactory::Picture(viewport, "CharacterEvent_" + std::to_string(index), "", {0, 0}, kViewportSize);
  back->rect()->SetAnchors({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});  // the whole viewport
  back->raycastTarget = true;  // a drag anywhere on the page scrolls its tree
  GameObject* grop = UIFactory::Rect(back->gameObject(), "Grop", {0, -kViewportSize.y / 2}, {660, 0});
  grop->GetComponent<RectTransform>()->SetAnchors({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {660, 0});  // grows down
  back->gameObject()->AddComponent<ScrollRect>()->content = grop->GetComponent<RectTransform>();
  auto* tree = back->gameObject()->AddComponent<CharacterEventClass>();
  tree->Index = index;
  tree->Grop = grop;
  // After the tree: a page other than the first hides itself as it wakes, so its picture is not
  // even loaded until its bookmark is touched.
  back->gameObject()->AddComponent<ShownPicture>()->path = "Image/Event/Page_" + std::to_string(index);
}

// The edit-mode switch: a pill with the two modes written on it and a knob over the mode in use.
Toggle* ModeToggle(GameObject* parent) {
  Image* back =
      UIFactory::Picture(parent, "EventMode_Toggle", "Image/Event/Toggle_Back", {-214, kControlsY}, {240, 76});
  UIFactory::Anchored(back->gameObject(), UIFactory::Anchor::Top);
  back->raycastTarget = true;
  auto* toggle = back->gameObject()->AddComponent<Toggle>();
  Image* off = UIFactory::Picture(back->gameObject(), "Knob_View", "Image/Event/Toggle_Knob", {-58, 0}, {116, 64});
  Image* on = UIFactory::Picture(back->gameObject(), "Knob_Edit", "Image/Event/Toggle_Knob_Edit", {58, 0}, {116, 64});
  Ink(back->gameObject(), "View", "瀏覽", {-58, 0}, {110, 60}, 26);
  Ink(back->gameObject(), "Edit", "編輯", {58, 0}, {110, 60}, 26);
  toggle->graphic = on->gameObject();
  TouchArea::Around(back->gameObject(), {240, 76});
  toggle->SetIsOnWithoutNotify(false);
  GameObject* offKnob = off->gameObject();
  toggle->onValueChanged.AddPersistentListener([offKnob](bool isOn) {
    offKnob->SetActive(!isOn);
    if (auto* audio = Runtime::Current()->Find<AudioControl>()) audio->PlayAudio("Click", 5);
  });
  return toggle;
}

GameObject* BuildPage(GameObject* canvas, const EventPageParts& addParts) {
  GameObject* page = UIFactory::FullScreen(canvas, "EventPage");
  page->SetActive(false);
  // The header, the tree pages and the footer cover the whole screen, so the page's own picture is
  // see-through: it only keeps touches off the home page.
  page->AddComponent<Image>()->color = {0, 0, 0, 0};
  page->AddComponent<EventPageCover>();
  auto* pages = page->AddComponent<CharacterEventControl>();
  auto* modes = page->AddComponent<EventPageControl>();

  // The trees take all the height between the header and the footer. A tree scrolled past the
  // viewport's edges is cut off there, for drawing and for touches: a node under the header cannot
  // be tapped through it.
  GameObject* viewport = UIFactory::Anchored(UIFactory::Rect(page, "EventViewport", kViewportCenter, kViewportSize),
                                             UIFactory::Anchor::Stretch);
  viewport->AddComponent<RectMask2D>();
  for (int i = 0; i < 5; ++i) TreePage(viewport, i);
  // The page's own bands over and under the trees, art only. The header keeps clear of a notch
  // with the controls on it; its top colour fills what the notch covers above it.
  Image* notch = UIFactory::Picture(page, "EventHeaderTop", "", {0, -640 + 166}, {kScreen.x, 332},
                                    {107 / 255.f, 63 / 255.f, 42 / 255.f, 1});
  UIFactory::Anchored(notch->gameObject(), UIFactory::Anchor::TopBand, UIFactory::Insets::Under);
  Image* header = UIFactory::Picture(page, "EventHeader", "", {0, -640 + 166}, {kScreen.x, 332});
  header->gameObject()->AddComponent<ShownPicture>()->path = "Image/Event/Event_Header";
  UIFactory::Anchored(header->gameObject(), UIFactory::Anchor::TopBand);
  Image* footer = UIFactory::Picture(page, "EventFooter", "Image/Event/Event_Footer", {0, 640 - 9}, {kScreen.x, 18});
  UIFactory::Anchored(footer->gameObject(), UIFactory::Anchor::BottomBand, UIFactory::Insets::Under);
  Text* title = Ink(page, "Title", "事件簿", {-240, kTitleY}, {220, 70}, 42, kCream);
  UIFactory::Anchored(title->gameObject(), UIFactory::Anchor::Top);
  title->bold = true;
  auto* titleLine = title->gameObject()->AddComponent<Outline>();
  titleLine->effectColor = {0.3f, 0.16f, 0.08f, 1};
  titleLine->effectDistance = {2, 2};
  Button* close = PageButton(page, "EventClose_Button", "Image/Event/Close", "", {300, kTitleY}, {88, 88});
  UIFactory::Anchored(close->gameObject(), UIFactory::Anchor::Top);

  Toggle* toggle = ModeToggle(page);
  GameObject* viewUI =
      UIFactory::Anchored(UIFactory::Rect(page, "Mode_A_UI", {120, kControlsY}, {440, 76}), UIFactory::Anchor::Top);
  // On paper, over the header's wood.
  UIFactory::Picture(viewUI, "Hint_Plate", "Image/UI/Name_Box", {0, 0}, {430, 60});
  Ink(viewUI, "Hint", "瀏覽模式：回顧每一次的選擇", {0, 0}, {410, 50}, 24);
  GameObject* editUI = UIFactory::FullScreen(page, "Mode_B_UI");
  Button* preview =
      PageButton(editUI, "EventPreview_Button", "Image/UI/Button_Small", "路線預測", {40, kControlsY}, {190, 80}, 28);
  Button* jump =
      PageButton(editUI, "EventJump_Button", "Image/Event/Jump_Button", "時光回溯", {238, kControlsY}, {200, 84}, 30);
  UIFactory::Anchored(preview->gameObject(), UIFactory::Anchor::Top);
  UIFactory::Anchored(jump->gameObject(), UIFactory::Anchor::Top);
  // While picks are being made the page stays on the common route: the bookmarks show the forecast
  // but take no touches.
  Image* shield =
      UIFactory::Picture(editUI, "BookMarkShield", "", {0, kBookMarkY}, {kScreen.x, kBookMarkSize.y}, {0, 0, 0, 0});
  UIFactory::Anchored(shield->gameObject(), UIFactory::Anchor::TopBand);
  shield->raycastTarget = true;
  editUI->SetActive(false);

  BookMarks(page, pages, modes, toggle->gameObject());
  pages->Event_Dialog = JumpDialog(page);
  if (addParts) addParts(page);

  modes->Mode_A_UI = viewUI;
  modes->Mode_B_UI = editUI;
  modes->Mode_Toggle = toggle;
  toggle->onValueChanged.AddPersistentListener([modes](bool) { modes->SetEventMode(); });
  jump->onClick.AddPersistentListener([pages] { pages->GetEventEditorStatus(); });
  preview->onClick.AddPersistentListener([pages] {
    if (pages->CurrentPage_Index < static_cast<int>(pages->CharacterEvent_Arr.size()))
      pages->CharacterEvent_Arr[pages->CurrentPage_Index]->PreView();
  });
  close->onClick.AddPersistentListener([modes, pages, page] {
    modes->RsetEventMode();
    pages->EventClickAction_B();
    page->SetActive(false);
  });
  // The scene fade stays above everything, the event page included.
  if (GameObject* fade = canvas->FindChild("SceneFade")) fade->SetAsLastSibling();
  return page;
}

void OpenPage(GameObject* canvas, const EventPageParts& addParts) {
  GameObject* page = canvas->FindChild("EventPage");
  if (!page) page = BuildPage(canvas, addParts);
  page->SetActive(true);
  // The trees grow their nodes as the page first wakes: from then on every picture of the page
  // is let go while it is closed (and a hidden tree page's while another is shown).
  ShownPicture::HoldWhileShown(page);
}
}  // namespace

void BuildEventPage(Runtime& rt, const EventPageParts& addParts) {
  GameObject* canvas = rt.FindObject("Canvas");
  if (!canvas) {
    Log::Error("事件頁找不到 Canvas");
    return;
  }
  GameObject* button = canvas->FindDescendant("Event_Button");
  if (!button) {
    Log::Error("主頁沒有 Event_Button，事件頁打不開");
    return;
  }
  button->AddComponent<EventButtonControl>();
  button->AddComponent<ButtonDisplay>();  // greyed, icon and label, until a route has ended
  // Left of the button, toward the middle of the page.
  if (auto* b = button->GetComponent<Button>()) LockedHint::Make(b, "走完一條角色路線後開啟", {-190, 0});
  button->SetActive(true);
  // The page itself is built the first time it opens: most visits to the home scene never open
  // it, and its pictures are large.
  if (auto* b = button->GetComponent<Button>())
    b->onClick.AddPersistentListener([canvas, addParts] { OpenPage(canvas, addParts); });
}
