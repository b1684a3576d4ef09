/*
 * Builds the canvas around the shop floor, from the counters and badges to the button row, item
 * page, dialogs and closing fade. BuildPage creates the canvas switched off and runs the builders
 * in a fixed order, since later ones use what earlier ones made and later children draw over
 * earlier ones. The builders fill in the controllers' public pointers and hook up the taps, while
 * Page collects the parts that BuildWorkScene still has to connect. Parts that show only at times
 * start inactive.
 */
#include "audio/ButtonAudio.h"
#include "core/SenceFadeEffect.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Outline.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "ui/ButtonDisplay.h"
#include "ui/PopupEffect.h"
#include "ui/UIFactory.h"
#include "widgets/DialogClass.h"
#include "widgets/UIControl.h"
#include "work/Bump.h"
#include "work/CoinFlight.h"
#include "work/TimerDisplayControl.h"
#include "work/WelcomeBackControl.h"
#include "work/WorkBookMarkControl.h"
#include "work/WorkItemControl.h"
#include "work/WorkPageControl.h"
#include "work/WorkSceneParts.h"

namespace WorkSceneParts {
namespace {

const Color kInk{0.32f, 0.2f, 0.12f, 1};
const Color kSoftInk{0.5f, 0.36f, 0.26f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kHalo{1, 0.96f, 0.88f, 0.9f};  // the outline of dark ink on paper

// Design pixels from the top-left corner, for children of the canvas.
Vector2 At(float x, float y) { return {x - 360, y - 640}; }

// Centres the text unless told otherwise. The position counts from the parent's centre, so labels
// on a button or panel take plain offsets instead of At().
Text* Label(GameObject* parent, const char* name, const std::string& text, Vector2 at, Vector2 size, int font,
            Color color, TextAnchor align = TextAnchor::MiddleCenter) {
  return UIFactory::Label(parent, name, text, at, size, font, color, align);
}

// Hands back the same text, so a call can wrap Label and still be assigned or made bold in one
// expression. The default colour suits white text; dark ink passes kHalo instead.
Text* Outlined(Text* t, Color c = {0.35f, 0.2f, 0.1f, 0.8f}) {
  auto* ol = t->gameObject()->AddComponent<Outline>();
  ol->effectColor = c;
  ol->effectDistance = {2, 2};
  return t;
}

Button* ClickButton(Button* b) {
  b->gameObject()->AddComponent<ButtonAudio>();
  return b;
}

// A round button with an icon and a caption under it.
Button* RoundButton(GameObject* parent, const char* name, const char* icon, const std::string& caption, Vector2 at) {
  Button* b = ClickButton(UIFactory::MakeButton(parent, name, "Image/UI/Button_Round", "", at, {132, 132}));
  UIFactory::Picture(b->gameObject(), "Icon", icon, {0, -12}, {78, 78});
  Outlined(Label(b->gameObject(), "Text", caption, {0, 40}, {128, 40}, 26, kWhite));
  return b;
}

// The pictures and texts go under the top bar, but UIControl and CoinFlight sit on the canvas
// itself, which is where BuildCoins later fetches the CoinFlight.
void BuildCounters(GameObject* canvas, GameObject* top) {
  UIFactory::Picture(top, "CountersPanel", "Image/UI/Dialog_Panel", At(300, 98), {580, 176});
  auto* ui = canvas->AddComponent<UIControl>();
  Image* moneyIcon = UIFactory::Picture(top, "MoneyIcon", "Image/UI/Icon_Money", At(62, 58), {54, 54});
  ui->Money_txt = Label(top, "Money_txt", "0", At(178, 58), {170, 54}, 34, kInk, TextAnchor::MiddleLeft);
  ui->Money_txt->bold = true;
  // Where the coins of the pay land, swelling as they do.
  auto* coins = canvas->AddComponent<CoinFlight>();
  coins->Target = moneyIcon->gameObject();
  coins->Land_Bumps = {moneyIcon->gameObject()->AddComponent<Bump>(),
                       ui->Money_txt->gameObject()->AddComponent<Bump>()};
  UIFactory::Picture(top, "AchievementIcon", "Image/UI/Icon_Achievement", At(318, 58), {54, 54});
  ui->Achievement_txt = Label(top, "Achievement_txt", "0", At(434, 58), {170, 54}, 34, kInk, TextAnchor::MiddleLeft);
  ui->Achievement_txt->bold = true;
  ui->Chapter_txt = Label(top, "Chapter_txt", "", At(90, 118), {130, 40}, 28, kSoftInk);
  ui->ChapterName_txt = Label(top, "ChapterName_txt", "", At(330, 118), {330, 40}, 26, kInk, TextAnchor::MiddleLeft);
  ui->ChapterName_txt->resizeTextForBestFit = true;  // the longest ending titles
  ui->ChapterName_txt->resizeTextMinSize = 16;
  UIFactory::Picture(top, "ProgressBack", "Image/UI/Progress_Back", At(260, 158), {440, 26});
  ui->Progress_bar = UIFactory::Picture(top, "Progress_bar", "Image/UI/Progress_Fill", At(260, 158), {440, 26});
  ui->Progress_bar->fillMethod = Image::FillMethod::Horizontal;
  ui->Progress_txt = Outlined(Label(top, "Progress_txt", "0/100", At(530, 158), {100, 34}, 22, kInk), kHalo);
}

// One countdown badge: the thing counting down, with the seconds in a round badge at its corner.
void Badge(GameObject* canvas, TimerDisplayControl* badges, int slot, const char* icon, const std::string& caption,
           Vector2 at) {
  GameObject* o = UIFactory::Rect(canvas, ("TimerDisplay_" + std::to_string(slot)).c_str(), at, {190, 96});
  UIFactory::Picture(o, "Back", "Image/UI/Name_Box", {0, 0}, {190, 84});
  UIFactory::Picture(o, "Icon", icon, {-58, 0}, {66, 66});
  Label(o, "Caption", caption, {22, -20}, {118, 34}, 22, kInk);
  UIFactory::Picture(o, "Badge", "Image/UI/Badge", {22, 18}, {112, 44});
  // The slot ties the badge to TimerDisplayControl, whose texts, pop-ins and times left share one
  // index.
  badges->Text_Arr[slot] = Outlined(Label(o, "Text", "", {22, 18}, {110, 44}, 28, kWhite), {0.45f, 0.1f, 0.1f, 0.8f});
  badges->Text_Arr[slot]->bold = true;
  badges->TimerDisplay_Arr[slot] = o->AddComponent<PopupEffect>();
  o->SetActive(false);
}

// The slot numbers must match the ones given to setTimerDisplay; swapping two would put a
// countdown under the wrong caption. Centres are 242 pixels apart and badges 190 wide, so 52
// pixels stay free between neighbours.
void BuildBadges(GameObject* canvas, GameObject* top, Page& p) {
  p.badges = canvas->AddComponent<TimerDisplayControl>();
  Badge(top, p.badges, 0, "Image/UI/Icon_Auto", "自動打工", At(118, 238));
  Badge(top, p.badges, 1, "Image/Work/Item_Discount", "折價券", At(360, 238));
  Badge(top, p.badges, 2, "Image/Work/Item_Product", "商品券", At(602, 238));
}

// The panel here is only a backdrop: callers add their controls to the returned full-screen
// object, beside the panel, so this suits a page that opens without a pop-in.
GameObject* Dialog(GameObject* canvas, const char* name, Vector2 size) {
  GameObject* o = UIFactory::FullScreen(canvas, name);
  UIFactory::Cover(o, "Dim", {0.1f, 0.06f, 0.03f, 0.55f});
  UIFactory::Picture(o, "Panel", "Image/UI/Dialog_Panel", {0, 0}, size);
  return o;
}

// A two-button dialog whose panel (with everything on it) pops in.
DialogClass* TwoButtonDialog(GameObject* canvas, const char* name, Vector2 size) {
  GameObject* o = UIFactory::FullScreen(canvas, name);
  UIFactory::Cover(o, "Dim", {0.1f, 0.06f, 0.03f, 0.55f});
  auto* d = o->AddComponent<DialogClass>();
  // The effect goes on the panel, not on the full-screen root, so the dim layer stays put while
  // the panel pops. Callers must add texts and buttons to the panel for them to move with it.
  d->Popup_Effect =
      UIFactory::Picture(o, "Panel", "Image/UI/Dialog_Panel", {0, 0}, size)->gameObject()->AddComponent<PopupEffect>();
  return d;
}

// The coins in flight, over the floor and the counters, under the item page and the dialogs.
void BuildCoins(GameObject* canvas, Page& p) {
  // BuildCounters must have run, as it adds the CoinFlight; otherwise there is nothing here to
  // push the coins into.
  p.coins = canvas->GetComponent<CoinFlight>();
  for (int i = 0; i < 4; ++i) {
    Image* coin = UIFactory::Picture(canvas, "Coin_" + std::to_string(i), "Image/UI/Icon_Money", {0, 0}, {58, 58});
    // A coin passing over a button must not catch the player's tap.
    coin->raycastTarget = false;
    coin->gameObject()->SetActive(false);
    p.coins->Coin_List.push_back(coin);
  }
}

// Puts two controllers on one page: WorkItemControl shows and spends the coupon,
// WorkBookMarkControl takes the taps on the tabs. The page is handed over inactive to
// WorkPageControl, whose Convert opens it.
void BuildItemPage(GameObject* canvas, Page& p) {
  GameObject* page = Dialog(canvas, "ItemPage", {620, 820});
  Outlined(Label(page, "Title", "道具", {0, -350}, {300, 72}, 44, kInk), kHalo)->bold = true;
  auto* items = page->AddComponent<WorkItemControl>();
  auto& res = Runtime::Current()->resources();
  // Index 0 is the discount coupon and 1 the product coupon, the order SetItemIndex reads with
  // _Index - 1.
  items->ItemImageArr = {res.LoadSprite("Image/Work/Item_Discount"), res.LoadSprite("Image/Work/Item_Product")};
  auto* marks = page->AddComponent<WorkBookMarkControl>();
  marks->BookMarkImage_Arr = {res.LoadSprite("Image/UI/Tab"), res.LoadSprite("Image/UI/Tab_Active")};
  const char* names[2] = {"折價券", "商品券"};
  for (int i = 0; i < 2; ++i) {
    // Tab 0 lands at x = -130 and tab 1 at -130 + 260 = 130, one on each side of the centre.
    Button* tab = ClickButton(UIFactory::MakeButton(page, ("BookMark_" + std::to_string(i)).c_str(), "Image/UI/Tab",
                                                    names[i], {-130.f + 260.f * i, -262}, {240, 84}, 32, kInk));
    marks->WorkBookMark_Arr[i] = tab->gameObject()->GetComponent<Image>();
    // i is captured by value, so each tab still reports its own index after the loop has ended.
    tab->onClick.AddPersistentListener([marks, i] { marks->OnClick(i); });
  }
  UIFactory::Picture(page, "ItemFrame", "", {0, -70}, {300, 280}, {0.96f, 0.88f, 0.74f, 1});
  items->ItemImage = UIFactory::Picture(page, "ItemImage", "", {0, -70}, {240, 240});
  items->ItemImage->preserveAspect = true;
  items->ItemName = Label(page, "ItemName", "", {0, 105}, {500, 56}, 40, kInk);
  items->ItemName->bold = true;
  items->ItemExp = Label(page, "ItemExp", "", {0, 170}, {520, 80}, 28, kSoftInk);
  items->ItemNum = Label(page, "ItemNum", "", {0, 235}, {520, 44}, 30, kInk);
  items->Use_Button = ClickButton(
      UIFactory::MakeButton(page, "Use_Button", "Image/UI/Button_Main", "使用", {-130, 325}, {230, 92}, 34));
  items->Use_Button->onClick.AddPersistentListener([items] { items->UseItem(); });
  items->Use_Button->gameObject()->AddComponent<ButtonDisplay>();
  Button* close = ClickButton(
      UIFactory::MakeButton(page, "ItemClose_Button", "Image/UI/Button_Small", "關閉", {130, 325}, {230, 92}, 34));
  close->onClick.AddPersistentListener([page] { page->SetActive(false); });
  page->SetActive(false);
  p.page->ItemPage = page;
}

void BuildHomeDialog(GameObject* canvas, Page& p) {
  DialogClass* d = TwoButtonDialog(canvas, "HomeDialog", {580, 420});
  GameObject* panel = d->Popup_Effect->gameObject();
  d->Dialog_Txt = Label(panel, "Dialog_Txt", "自動打工還在進行中，\n現在回家就會中斷喔！\n確定要回家嗎？", {0, -60},
                        {500, 180}, 32, kInk);
  d->SelectA =
      ClickButton(UIFactory::MakeButton(panel, "SelectA", "Image/UI/Button_Main", "回家", {-130, 110}, {220, 88}, 32));
  d->SelectB = ClickButton(
      UIFactory::MakeButton(panel, "SelectB", "Image/UI/Button_Small", "繼續顧店", {130, 110}, {220, 88}, 30));
  // Copied out of p for the listener to hold: p refers to a local of BuildPage, which is gone by
  // the time of a tap.
  WorkPageControl* page = p.page;
  d->SelectA->onClick.AddPersistentListener([page, d] {
    // ChangeToMain is called directly, since ChangeToMainConfirm would open this dialog again
    // while auto work still runs.
    d->Close();
    page->ChangeToMain();
  });
  d->SelectB->onClick.AddPersistentListener([d] { d->Close(); });
  d->gameObject()->SetActive(false);
  page->HomeDialog = d;
}

void BuildCouponMessage(GameObject* canvas, Page& p) {
  DialogClass* d = TwoButtonDialog(canvas, "CouponDialog", {560, 560});
  GameObject* panel = d->Popup_Effect->gameObject();
  UIFactory::Picture(panel, "Icon", "Image/Work/Item_Product", {0, -110}, {200, 200});
  d->Dialog_Txt = Label(panel, "Dialog_Txt", "神秘客留下了一張商品券！\n商品券 +1", {0, 60}, {500, 110}, 32, kInk);
  d->SelectA = ClickButton(
      UIFactory::MakeButton(panel, "CouponClose_Button", "Image/UI/Button_Main", "收下", {0, 190}, {240, 90}, 34));
  d->SelectA->onClick.AddPersistentListener([d] { d->Close(); });
  d->gameObject()->SetActive(false);
  // Handed over as a GameObject because SpecialGuestClass keeps a list of objects and looks for
  // the DialogClass on them; BuildWorkScene puts this one at index 1.
  p.couponMessage = d->gameObject();
}

void BuildBottomBar(GameObject* canvas, Page& p) {
  WorkPageControl* page = p.page;
  // The button row, placed At() like the rest, held to the bottom edge.
  GameObject* row = UIFactory::DesignGroup(canvas, "BottomBar", UIFactory::Anchor::Bottom);
  Button* publicity = RoundButton(row, "Publicity_Btn", "Image/UI/Icon_Publicity", "宣傳", At(96, 1196));
  publicity->onClick.AddPersistentListener([page] { page->Publicity(); });
  UIFactory::Picture(publicity->gameObject(), "CountBadge", "Image/UI/Badge", {48, -52}, {64, 44});
  // The 60 stands only until WorkPageControl::Start writes the real count, which may be partway
  // down, as WorkBuffTimer outlives the scene.
  page->PublicityPoint_Txt =
      Outlined(Label(publicity->gameObject(), "PublicityPoint_Txt", "60", {48, -52}, {64, 40}, 24, kWhite),
               {0.45f, 0.1f, 0.1f, 0.8f});
  page->Publicity_Btn = publicity;
  publicity->gameObject()->AddComponent<ButtonDisplay>();
  // Beside the button, not on it: the button's tint would grey the reason out with it.
  Image* full = UIFactory::Picture(row, "PublicityFull", "Image/UI/Name_Box", At(112, 1098), {196, 50});
  Label(full->gameObject(), "Text", "客滿，暫停宣傳", {0, 0}, {184, 40}, 24, kInk);
  full->gameObject()->SetActive(false);
  page->PublicityFull = full->gameObject();
  Button* item = RoundButton(row, "Item_Button", "Image/UI/Icon_Product", "道具", At(272, 1196));
  item->onClick.AddPersistentListener([page] { page->Convert(); });
  // No listener is added here: BuildWorkScene adds it once AutoModeControl exists.
  p.autoButton = RoundButton(row, "AutoButton", "Image/UI/Icon_Auto", "自動", At(448, 1196));
  p.homeButton = RoundButton(row, "Home_Button", "Image/UI/Icon_Home", "回家", At(624, 1196));
  p.homeButton->onClick.AddPersistentListener([page] { page->ChangeToMainConfirm(); });
  p.autoButton->gameObject()->AddComponent<ButtonDisplay>();
  p.homeButton->gameObject()->AddComponent<ButtonDisplay>();
  page->Home_Btn = p.homeButton;
}

// Under the counters, over the shelves, held to the top edge with them; it takes no touches, so
// the shop plays on beneath it.
void BuildWelcomeBack(GameObject* top, Page& p) {
  // The counters panel ends at 98 + 88 = 186 and this one begins at 262 - 66 = 196. It does
  // overlap the badge row, centred at 238, and lies over it because BuildBadges runs first.
  Image* panel = UIFactory::Picture(top, "WelcomeBack_Panel", "Image/UI/Dialog_Panel", At(360, 262), {660, 132});
  GameObject* o = panel->gameObject();
  auto* banner = o->AddComponent<WelcomeBackControl>();
  Image* icon = UIFactory::Picture(o, "Icon", "Image/UI/Icon_Work", {-262, 0}, {84, 84});
  Text* title = Label(o, "Title_txt", "歡迎回來！", {44, -26}, {540, 48}, 32, kInk, TextAnchor::MiddleLeft);
  title->bold = true;
  banner->Detail_txt = Label(o, "Detail_txt", "", {44, 24}, {540, 44}, 27, kSoftInk, TextAnchor::MiddleLeft);
  // Each visible part of the banner must be in one of these two lists, or it would keep its full
  // strength through the fade and then vanish at once.
  banner->Image_Arr = {panel, icon};
  banner->Text_Arr = {title, banner->Detail_txt};
  o->SetActive(false);
  p.welcomeBack = banner;
}

// The mask spans the whole canvas, so it must be built last to lie over the dialogs too.
void BuildFade(GameObject* canvas) {
  auto* mask = UIFactory::Cover(canvas, "SceneFade", {0.12f, 0.08f, 0.05f, 1});
  mask->fillMethod = Image::FillMethod::Vertical;
  auto* fade = mask->gameObject()->AddComponent<SenceFadeEffect>();
  fade->SceneName = "Main";
}

}  // namespace

Page BuildPage(Runtime& rt) {
  Page p;
  p.canvas = UIFactory::Canvas("Canvas");
  p.canvas->SetActive(false);  // switched on with the rest of the scene
  // Created before the builders run: the bottom bar, the item page and the home dialog all reach
  // the controller through p.page.
  p.page = p.canvas->AddComponent<WorkPageControl>();
  // The counters and the countdown badges, placed At() from the top-left corner, held to the top edge.
  GameObject* top = UIFactory::DesignGroup(p.canvas, "TopBar", UIFactory::Anchor::Top);
  BuildCounters(p.canvas, top);
  BuildBadges(p.canvas, top, p);
  BuildWelcomeBack(top, p);
  BuildBottomBar(p.canvas, p);
  // After both bars and before the page and dialogs: built any earlier, the coins would fly behind
  // the counters they land on.
  BuildCoins(p.canvas, p);
  BuildItemPage(p.canvas, p);
  BuildHomeDialog(p.canvas, p);
  BuildCouponMessage(p.canvas, p);
  BuildFade(p.canvas);
  return p;
}

}  // namespace WorkSceneParts
