#include "home/MainScene.h"

#include "audio/ButtonAudio.h"
#include "core/SenceFadeEffect.h"
#include "home/ClickRange.h"
#include "home/HomeRug.h"
#include "home/MainGirControl.h"
#include "home/MainGirlClass.h"
#include "home/MainGirlDataControl.h"
#include "home/MainPageControl.h"
#include "home/PlayAgain.h"
#include "home/SystemDialogControl.h"
#include "home/TalkDialog.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Outline.h"
#include "platform/Runtime.h"
#include "platform/Shadow.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "records/RecordsPageBuilder.h"
#include "records/RecordsPageControl.h"
#include "settings/SettingPageBuilder.h"
#include "story/StoryButtonControl.h"
#include "ui/ButtonDisplay.h"
#include "ui/PopupEffect.h"
#include "ui/UIFactory.h"
#include "widgets/DialogClass.h"
#include "widgets/UIControl.h"

namespace {
// Design-time values of the home page (world units for the floor, design pixels from the screen
// centre for the UI).
constexpr Vector3 kGirlStart{0.3f, -1.3f, -0.13f};
// Her floor, which is also where a touch sends her: the boards between the shelves and the card
// on the rug. She is up to 0.77 units wide each side of her feet, times her size (1.32 at the
// floor's front), and about three units tall, so she reaches up between the corner buttons
// (whose inner edges, with their captions, are 1.6 units from the middle): within these bounds
// she never stands under one, and her bubble, beside her at its offset, never covers one.
constexpr Vector2 kFloorRangeX{-0.55f, 0.55f};
constexpr Vector2 kFloorRangeY{-1.9f, -0.7f};
constexpr Vector2 kMainButton{320, 112};
// Interface y grows downward from the centre: 545 is near the bottom edge, while the counters
// panel at -548 is near the top.
constexpr float kButtonRowY = 545;
constexpr Color kInk{0.33f, 0.2f, 0.12f, 1};
constexpr Color kParchment{1, 1, 1, 1};

Text* Write(GameObject* parent, const std::string& name, const std::string& text, Vector2 center, Vector2 size,
            int fontSize, Color color) {
  Text* t = UIFactory::Label(parent, name, text, center, size, fontSize, color, TextAnchor::MiddleCenter);
  // A pale shadow under dark ink lifts the letters off the parchment.
  auto* shadow = t->gameObject()->AddComponent<Shadow>();
  shadow->effectColor = {1, 0.95f, 0.85f, 0.6f};
  shadow->effectDistance = {1, 2};
  return t;
}

Button* IconButton(GameObject* parent, const std::string& name, const std::string& icon, const std::string& label,
                   Vector2 center) {
  Button* b = UIFactory::MakeButton(parent, name, "Image/UI/Button_Round", "", center, {116, 116});
  UIFactory::Picture(b->gameObject(), "Icon", icon, {0, -6}, {80, 80});
  // The caption lies below the button, over the room: a plate of its own keeps it readable.
  UIFactory::Picture(b->gameObject(), "Plate", "Image/UI/Label_Plate", {0, 76}, {132, 42});
  Text* t =
      UIFactory::Label(b->gameObject(), "Text", label, {0, 76}, {150, 38}, 24, {1, 1, 1, 1}, TextAnchor::MiddleCenter);
  auto* outline = t->gameObject()->AddComponent<Outline>();
  outline->effectColor = {0.35f, 0.2f, 0.1f, 0.9f};
  b->gameObject()->AddComponent<ButtonAudio>();
  return b;
}

Button* WideButton(GameObject* parent, const std::string& name, const std::string& icon, const std::string& label,
                   Vector2 center) {
  Button* b = UIFactory::MakeButton(parent, name, "Image/UI/Button_Main", "", center, kMainButton);
  // The icon covers x -136 to -64 and the label box below runs from -64 to 136, so the two meet
  // without overlapping. A change to one width needs a matching shift of the other.
  UIFactory::Picture(b->gameObject(), "Icon", icon, {-100, -4}, {72, 72});
  Text* t =
      UIFactory::Label(b->gameObject(), "Text", label, {36, -4}, {200, 80}, 34, {1, 1, 1, 1}, TextAnchor::MiddleCenter);
  auto* outline = t->gameObject()->AddComponent<Outline>();
  outline->effectColor = {0.35f, 0.2f, 0.1f, 0.9f};
  outline->effectDistance = {2, 2};
  b->gameObject()->AddComponent<ButtonAudio>();
  return b;
}

// A dim layer with a panel, a message and two buttons; starts hidden.
DialogClass* Dialog(GameObject* canvas, const std::string& name, const std::string& message, const std::string& a,
                    const std::string& b) {
  Image* cover = UIFactory::Cover(canvas, name, {0.1f, 0.06f, 0.03f, 0.55f});
  auto* dialog = cover->gameObject()->AddComponent<DialogClass>();
  Image* panel =
      UIFactory::Picture(cover->gameObject(), "Panel", "Image/UI/Dialog_Panel", {0, -20}, {600, 520}, kParchment);
  // The effect sits on the panel, not on the dim layer. BuildMainScene also goes through this
  // pointer to reach the panel when it adds the story dialog's extra texts.
  dialog->Popup_Effect = panel->gameObject()->AddComponent<PopupEffect>();
  UIFactory::Picture(panel->gameObject(), "Icon", "Image/UI/Icon_Story", {0, -180}, {96, 96});
  dialog->Dialog_Txt = Write(panel->gameObject(), "Dialog_Txt", message, {0, -30}, {500, 200}, 34, kInk);
  dialog->SelectA =
      UIFactory::MakeButton(panel->gameObject(), "SelectA", "Image/UI/Button_Small", a, {-130, 170}, {220, 92}, 32);
  dialog->SelectB =
      UIFactory::MakeButton(panel->gameObject(), "SelectB", "Image/UI/Button_Small", b, {130, 170}, {220, 92}, 32);
  // Both choices look the same when disabled, whatever colour SelectA was given.
  dialog->SelectB->disabledColor = dialog->SelectA->disabledColor;
  dialog->SelectA->gameObject()->AddComponent<ButtonDisplay>();  // the price dialog's confirm can be unusable
  cover->gameObject()->SetActive(false);
  return dialog;
}

// The counters panel across the top: money and achievement, the chapter with its title, progress.
void BuildCounters(GameObject* canvas) {
  Image* panel = UIFactory::Picture(canvas, "Counters", "Image/UI/Dialog_Panel", {0, -548}, {700, 168});
  GameObject* p = UIFactory::Anchored(panel->gameObject(), UIFactory::Anchor::Top);
  auto* ui = p->AddComponent<UIControl>();
  UIFactory::Picture(p, "Money_Icon", "Image/UI/Icon_Money", {-300, -36}, {56, 56});
  ui->Money_txt = Write(p, "Money_txt", "0", {-180, -36}, {180, 50}, 30, kInk);
  ui->Money_txt->alignment = TextAnchor::MiddleLeft;
  ui->Money_txt->gameObject()->localPosition.x = -170;
  UIFactory::Picture(p, "Achievement_Icon", "Image/UI/Icon_Achievement", {-300, 30}, {56, 56});
  ui->Achievement_txt = Write(p, "Achievement_txt", "0", {-170, 30}, {180, 50}, 30, kInk);
  ui->Achievement_txt->alignment = TextAnchor::MiddleLeft;
  ui->Chapter_txt = Write(p, "Chapter_txt", "", {-10, -44}, {150, 44}, 30, kInk);
  ui->Chapter_txt->bold = true;
  // Inside the panel's dashed border, the longest ending title included.
  ui->ChapterName_txt = Write(p, "ChapterName_txt", "", {178, -44}, {250, 44}, 24, kInk);
  // The longest ending titles run past the panel's edge at full size.
  for (Text* t : {ui->Chapter_txt, ui->ChapterName_txt}) {
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 16;
  }
  UIFactory::Picture(p, "Progress_Back", "Image/UI/Progress_Back", {120, 22}, {320, 30});
  ui->Progress_bar = UIFactory::Picture(p, "Progress_bar", "Image/UI/Progress_Fill", {120, 22}, {320, 30});
  ui->Progress_bar->fillMethod = Image::FillMethod::Horizontal;
  ui->Progress_txt = Write(p, "Progress_txt", "0/100", {120, 56}, {200, 32}, 22, kInk);
  // What the bar counts, beside its 「p/100」.
  Text* barLabel = Write(p, "Progress_Label", "劇情進度", {28, 56}, {96, 32}, 20, kInk);
  barLabel->alignment = TextAnchor::MiddleRight;
}

// The floor, the girl and her bubble (world objects; the bubble is UI so its text wraps).
void BuildGirl(Runtime& rt, GameObject* canvas) {
  GameObject* back = rt.CreateObject("Home_Background");
  auto* backSprite = back->AddComponent<SpriteRenderer>();
  backSprite->sprite = rt.resources().LoadSprite("Image/Main/Home_Background");
  back->localPosition = {0, -SpriteRenderer::PivotBelowCentre(backSprite->sprite.get(), 1280), 10};
  backSprite->sortingOrder = 0;

  rt.CreateObject("MainGirlData")->AddComponent<MainGirlDataControl>();

  GameObject* girl = rt.CreateObject("MainGirl");
  girl->SetActive(false);  // shown by init once her lines are found
  girl->localPosition = kGirlStart;
  girl->AddComponent<SpriteRenderer>()->sortingOrder = 10;
  girl->AddComponent<Animator>();
  auto* body = girl->AddComponent<BoxCollider2D>();
  body->size = {1.3f, 2.2f};
  body->offset = {0, 1.1f};
  auto* girlClass = girl->AddComponent<MainGirlClass>();
  girlClass->RangeX = kFloorRangeX;
  girlClass->RangeY = kFloorRangeY;

  GameObject* floor = rt.CreateObject("ClickRange");
  floor->localPosition = {(kFloorRangeX.x + kFloorRangeX.y) / 2, (kFloorRangeY.x + kFloorRangeY.y) / 2, 20};
  floor->AddComponent<BoxCollider2D>()->size = {kFloorRangeX.y - kFloorRangeX.x, kFloorRangeY.y - kFloorRangeY.x};
  floor->AddComponent<ClickRange>()->MainGirl_Class = girlClass;

  Image* bubble = UIFactory::Picture(canvas, "TalkDialog", "Image/UI/Bubble", {0, 0}, {300, 170});
  auto* talk = bubble->gameObject()->AddComponent<TalkDialog>();
  talk->OpenRight = bubble->sprite;
  talk->OpenLeft = rt.resources().LoadSprite("Image/UI/Bubble_ToLeft");
  talk->Dialog_txt = Write(bubble->gameObject(), "Dialog_txt", "", {0, -12}, {256, 116}, 24, kInk);
  bubble->gameObject()->SetActive(false);
  girlClass->Dialog = talk;

  GameObject* setup = rt.CreateObject("MainGirControl");
  setup->SetActive(false);
  setup->AddComponent<MainGirControl>()->Main_Girl = girlClass;
  setup->SetActive(true);
}
}  // namespace

// The home page. Objects are made switched off where their components must find each other, then
// woken together; the page control comes last so the system dialog exists when it looks for it.
void BuildMainScene(Runtime& rt) {
  UIFactory::WorldCamera({0.1f, 0.08f, 0.06f, 1});
  GameObject* canvas = UIFactory::Canvas("Canvas");
  canvas->SetActive(false);

  BuildCounters(canvas);

  // Right-hand column: the later pages hang their buttons here (shown by their own parts).
  Button* event = IconButton(canvas, "Event_Button", "Image/UI/Icon_Event", "事件", {280, -330});
  event->gameObject()->SetActive(false);
  Button* gallery = IconButton(canvas, "Cg_Illustrated_Btn", "Image/UI/Icon_Gallery", "劇情圖鑑", {280, -170});
  Button* settings = IconButton(canvas, "Setting_Button", "Image/UI/Icon_Settings", "設定", {-280, -330});
  Button* pictures = IconButton(canvas, "Illustrated_Button", "Image/UI/Icon_Gallery", "圖鑑", {-280, -170});
  Button* records = IconButton(canvas, "Records_Button", "Image/UI/Icon_Records", "紀錄", {-280, -10});
  for (Button* b : {event, gallery, settings, pictures, records})
    UIFactory::Anchored(b->gameObject(), UIFactory::Anchor::Top);

  Button* allOver = WideButton(canvas, "AllOver_Btn", "Image/UI/Icon_Story", "完結篇", {0, kButtonRowY - 130});
  Button* story = WideButton(canvas, "Story_Button", "Image/UI/Icon_Story", "看劇情", {-172, kButtonRowY});
  story->gameObject()->AddComponent<ButtonDisplay>();
  Button* again = WideButton(canvas, "AgainBtn", "Image/UI/Icon_Home", "再玩一輪", {-172, kButtonRowY});
  Button* work = WideButton(canvas, "Work_Button", "Image/UI/Icon_Work", "去顧店", {172, kButtonRowY});
  for (Button* b : {allOver, story, again, work}) UIFactory::Anchored(b->gameObject(), UIFactory::Anchor::Bottom);

  BuildGirl(rt, canvas);
  HomeRug::Build(canvas, story, again->gameObject());

  GameObject* settingPage = SettingPageBuilder::Build(canvas);
  settings->onClick.AddPersistentListener([settingPage] { SettingPageBuilder::Open(settingPage); });
  RecordsPageControl* recordsPage = RecordsPageBuilder::Build(canvas);
  records->onClick.AddPersistentListener([recordsPage] { recordsPage->Open(); });

  DialogClass* storyDialog = Dialog(canvas, "StoryPage", "", "確定", "取消");
  storyDialog->SelectB->onClick.AddPersistentListener([storyDialog] { storyDialog->Close(); });
  DialogClass* againDialog =
      Dialog(canvas, "PlayAgainDialog", "要開始新的一輪嗎？\n金錢、商品券和圖鑑都會保留。", "開始", "再想想");
  againDialog->SelectB->onClick.AddPersistentListener([againDialog] { againDialog->Close(); });
  // The phone's back on the home page (app/BackGesture) asks before the game is left.
  DialogClass* leaveDialog = Dialog(canvas, "LeaveGame_Dialog", "要離開遊戲嗎？\n進度都已經存好了。", "離開", "繼續玩");
  leaveDialog->SelectB->onClick.AddPersistentListener([leaveDialog] { leaveDialog->Close(); });
  leaveDialog->SelectA->onClick.AddPersistentListener([] { Runtime::Current()->Quit(); });
  DialogClass* systemDialog = Dialog(canvas, "SystemDialog", "", "好", "");
  systemDialog->SelectB->gameObject()->SetActive(false);
  systemDialog->SelectA->gameObject()->localPosition.x = 0;
  // On an object that stays active, so the page finds it while the dialog is hidden.
  auto* system = UIFactory::Rect(canvas, "SystemDialogControl", {0, 0}, {0, 0})->AddComponent<SystemDialogControl>();
  system->Dialog = systemDialog;

  auto* playAgain = again->gameObject()->AddComponent<PlayAgain>();
  playAgain->Dialog = againDialog;
  again->onClick.AddPersistentListener([playAgain] { playAgain->ShowDialog(); });
  againDialog->SelectA->onClick.AddPersistentListener([playAgain] { playAgain->AgainTheGame(); });
  story->gameObject()->AddComponent<StoryButtonControl>()->AgainBtn = again->gameObject();

  auto* mask = UIFactory::Cover(canvas, "SceneFade", {0.12f, 0.08f, 0.05f, 1});
  mask->fillMethod = Image::FillMethod::Vertical;
  auto* fade = mask->gameObject()->AddComponent<SenceFadeEffect>();
  fade->SceneName = "Work";

  GameObject* pageObject = UIFactory::Rect(canvas, "MainPage", {0, 0}, {0, 0});
  auto* page = pageObject->AddComponent<MainPageControl>();
  page->StoryPage = storyDialog->gameObject();
  page->Dialog = storyDialog;
  GameObject* storyPanel = storyDialog->Popup_Effect->gameObject();
  page->StoryTitle_txt = Write(storyPanel, "StoryTitle_Txt", "", {0, -108}, {520, 44}, 30, kInk);
  page->StoryTitle_txt->bold = true;
  page->StoryNote_txt = Write(storyPanel, "StoryNote_Txt", "", {0, 78}, {520, 40}, 26, {0.72f, 0.2f, 0.16f, 1});
  page->AllOver_Btn = allOver->gameObject();
  page->Cg_Illustrated_Btn = gallery->gameObject();
  story->onClick.AddPersistentListener([page] { page->ShowStory(); });
  storyDialog->SelectA->onClick.AddPersistentListener([page] {
    page->Spend();
    page->JumpToStroy();
  });
  allOver->onClick.AddPersistentListener([page] { page->JumpToAllOverStroy(); });
  work->onClick.AddPersistentListener([page, fade] {
    page->setWorkBGM();
    fade->FadeOut();
  });
  mask->gameObject()->SetAsLastSibling();
  canvas->SetActive(true);
}
