#include "app/GalleryPageBuilder.h"

#include <string>
#include <vector>

#include "audio/ButtonAudio.h"
#include "gallery/IllustratedClass.h"
#include "gallery/IllustratedGroupControl.h"
#include "gallery/IllustratedTabCount.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Outline.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "tutorial/ExplanationPageControl.h"
#include "ui/PopupEffect.h"
#include "ui/UIFactory.h"

namespace GalleryPageBuilder {
namespace {
// Design pixels from the screen centre.
constexpr Vector2 kPortraitPanel{680, 1200};
constexpr float kTabY = -446;
constexpr Color kInk{0.33f, 0.2f, 0.12f, 1};
constexpr Color kSoftInk{0.5f, 0.36f, 0.26f, 1};
constexpr Color kDim{0.1f, 0.06f, 0.03f, 0.6f};
const char* const kTabNames[3] = {"BookMark_Girl", "BookMark_Guest", "BookMark_CG"};
const char* const kTabTitles[3] = {"女主角", "客人", "劇情"};
const char* const kTabTypes[2] = {"Girl", "Guest"};

// The slots' grid, by the canvas's shape: all 15 slots inside the panel, with no scrolling. A
// portrait canvas takes 3 columns of 5 rows, a wider one (a tablet) 5 columns of 3 rows on a
// wider panel. Rows start under the tabs and end above the panel's inner border with their names.
struct Grid {
  int columns, rows;
  float slot;          // the icon's side
  float stepX, stepY;  // slot centre to slot centre
  float firstY;        // the first row's centre
  Vector2 panel;
  float nameWidth;
};
constexpr int kSlots = 15;  // the longest catalogue, the heroines', fits
constexpr Grid kPortrait{3, 5, 132, 200, 180, -310, kPortraitPanel, 190};
constexpr Grid kWide{5, 3, 140, 172, 220, -260, {900, 1200}, 168};
constexpr float kWideCanvas = 900;  // canvas units wide from which the wide grid is used

const Grid& GridFor(const Runtime& rt) { return rt.screen.width >= kWideCanvas ? kWide : kPortrait; }

Vector2 SlotAt(const Grid& grid, int i) {
  const int column = i % grid.columns, row = i / grid.columns;
  return {(static_cast<float>(column) - static_cast<float>(grid.columns - 1) / 2) * grid.stepX,
          grid.firstY + static_cast<float>(row) * grid.stepY};
}

Button* Clicky(Button* b) {
  b->gameObject()->AddComponent<ButtonAudio>();
  return b;
}

Text* Write(GameObject* parent, const std::string& name, const std::string& text, Vector2 at, Vector2 size, int font,
            Color color) {
  return UIFactory::Label(parent, name, text, at, size, font, color, TextAnchor::MiddleCenter);
}

// Behind every slot position a frame with 「？？？」: a locked or empty position shows it, a shown
// slot covers it. Decoration only: no slot, no touch.
void BuildPlaceholders(GameObject* page, const Grid& grid) {
  for (int i = 0; i < kSlots; ++i) {
    Image* frame = UIFactory::Picture(page, "Illustrated_Placeholder_" + std::to_string(i), "Image/UI/Gallery_Slot",
                                      SlotAt(grid, i), {grid.slot + 16, grid.slot + 16}, {1, 1, 1, 0.7f});
    Write(frame->gameObject(), "Mark", "？？？", {0, 0}, {grid.slot - 8, 40}, 26, kSoftInk);
  }
}

void BuildSlots(GameObject* page, ExplanationPageControl* detail, const Grid& grid) {
  const Vector2 size{grid.slot, grid.slot};
  for (int i = 0; i < kSlots; ++i) {
    Button* b =
        Clicky(UIFactory::MakeButton(page, "Illustrated_Slot_" + std::to_string(i), "", "", SlotAt(grid, i), size));
    b->gameObject()->GetComponent<Image>()->preserveAspect = true;
    UIFactory::Picture(b->gameObject(), "Frame", "Image/UI/Gallery_Slot", {0, 0}, {size.x + 16, size.y + 16});
    Text* name = Write(b->gameObject(), "Name_Txt", "", {0, size.y / 2 + 26}, {grid.nameWidth, 34}, 20, kInk);
    name->resizeTextForBestFit = true;  // a long title shrinks, then wraps, inside its column
    name->resizeTextMinSize = 14;
    auto* slot = b->gameObject()->AddComponent<IllustratedClass>();
    b->onClick.AddPersistentListener([detail, slot] {
      detail->ShowExplanationPage(slot);
      if (detail->gameObject()->activeSelf())
        detail->gameObject()->FindChild("Panel")->GetComponent<PopupEffect>()->SetPopup();
    });
  }
}

void BuildTabs(GameObject* page, IllustratedGroupControl* group) {
  for (int i = 0; i < 3; ++i) {
    Button* tab = Clicky(UIFactory::MakeButton(page, kTabNames[i], "Image/UI/Gallery_Tab", kTabTitles[i],
                                               {-210.f + 210.f * i, kTabY}, {200, 80}, 26, kInk));
    GameObject* label = tab->gameObject()->FindChild("Text");
    // Left of the tab's ribbon, two lines: the title and the count.
    label->localPosition = {-16, 4, 0};
    label->GetComponent<RectTransform>()->size = {140, 72};
    auto* text = label->GetComponent<Text>();
    text->lineSpacing = 1.05f;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 18;
    if (i < 2) {
      auto* count = label->AddComponent<IllustratedTabCount>();
      count->Title = kTabTitles[i];
      count->Type = kTabTypes[i];
      count->Label = label->GetComponent<Text>();
    }
    tab->onClick.AddPersistentListener([group, i] { group->ClickBookMark(i); });
    group->BookMark_Arr[i] = tab;
  }
}

ExplanationPageControl* BuildDetail(GameObject* canvas) {
  Image* cover = UIFactory::Cover(canvas, "ExplanationPage", kDim);
  auto* detail = cover->gameObject()->AddComponent<ExplanationPageControl>();
  Image* panel = UIFactory::Picture(cover->gameObject(), "Panel", "Image/UI/Gallery_Detail", {0, -10}, {640, 1040});
  panel->gameObject()->AddComponent<PopupEffect>();
  detail->Picture = UIFactory::Picture(panel->gameObject(), "Picture", "", {0, -200}, {420, 560});
  detail->Picture->preserveAspect = true;
  detail->Name = Write(panel->gameObject(), "Name", "", {0, 141}, {560, 52}, 34, kInk);  // clear of the frame above
  detail->Name->bold = true;
  detail->Explanation = Write(panel->gameObject(), "Explanation", "", {0, 250}, {540, 170}, 28, kSoftInk);
  Button* close = Clicky(UIFactory::MakeButton(panel->gameObject(), "Explanation_Close", "Image/UI/Button_Small",
                                               "關閉", {0, 420}, {240, 92}, 34));
  close->onClick.AddPersistentListener([detail] { detail->CloseExplanationPage(); });
  cover->gameObject()->SetActive(false);

  // The story picture at full screen; a touch anywhere closes it.
  Image* cg = UIFactory::Cover(canvas, "Cg_Picture", {1, 1, 1, 1});
  Button* closeCg = Clicky(cg->gameObject()->AddComponent<Button>());
  closeCg->pressedColor = {1, 1, 1, 1};
  closeCg->onClick.AddPersistentListener([detail] { detail->CloseCgPicture(); });
  detail->Cg_Picture = cg;
  cg->gameObject()->SetActive(false);
  return detail;
}
}  // namespace

IllustratedGroupControl* Build(GameObject* canvas) {
  Image* cover = UIFactory::Cover(canvas, "IllustratedPage", kDim);
  GameObject* page = cover->gameObject();
  const Grid& grid = GridFor(*Runtime::Current());
  UIFactory::Picture(page, "Panel", "Image/UI/Dialog_Panel", {0, 0}, grid.panel);
  Text* title = Write(page, "Title", "圖鑑", {0, -532}, {300, 64}, 44, {0.33f, 0.2f, 0.12f, 1});
  title->bold = true;
  auto* outline = title->gameObject()->AddComponent<Outline>();
  outline->effectColor = {1, 0.96f, 0.88f, 0.9f};
  outline->effectDistance = {2, 2};

  auto* group = page->AddComponent<IllustratedGroupControl>();
  auto& res = Runtime::Current()->resources();
  group->BookMark_ImageArr = {res.LoadSprite("Image/UI/Gallery_Tab"), res.LoadSprite("Image/UI/Gallery_Tab_Active")};
  BuildTabs(page, group);

  Button* close = Clicky(UIFactory::MakeButton(page, "Illustrated_Close", "Image/UI/Button_Close", "",
                                               {grid.panel.x / 2 - 48, -560}, {84, 84}));
  close->onClick.AddPersistentListener([page] { page->SetActive(false); });

  ExplanationPageControl* detail = BuildDetail(canvas);
  BuildPlaceholders(page, grid);
  BuildSlots(page, detail, grid);
  // Over the empty frames, on a card of its own (drawn under the text on the same object, so it
  // shows and hides with it).
  group->Empty_Txt = Write(page, "Empty_Txt", "", {0, -40}, {600, 240}, 32, kSoftInk);
  auto* card = group->Empty_Txt->gameObject()->AddComponent<Image>();
  card->sprite = res.LoadSprite("Image/UI/Dialog_Panel");
  group->Empty_Txt->gameObject()->SetActive(false);
  detail->IllustratedGroup_Control = group;
  page->SetActive(false);
  return group;
}

void Open(IllustratedGroupControl* page, int tab) {
  // Refilled on every opening, so what was unlocked meanwhile shows.
  page->gameObject()->SetActive(true);
  page->ClickBookMark(tab);
}

void Attach(Runtime& rt) {
  GameObject* canvas = rt.FindObject("Canvas");
  if (!canvas) {
    Log::Error("圖鑑頁找不到 Canvas");
    return;
  }
  // The gallery sits in the home page's order of pages: what was built from the settings page on
  // (the settings page, the dialogs, the scene fade) stays above it.
  const size_t built = canvas->children().size();
  GameObject* settings = canvas->FindChild("SettingPage");
  std::vector<GameObject*> above;
  for (size_t i = settings ? settings->SiblingIndex() : built; i < built; ++i)
    above.push_back(canvas->children()[i].get());
  IllustratedGroupControl* page = Build(canvas);
  for (GameObject* o : above) o->SetAsLastSibling();
  auto hook = [canvas, page](const char* name, int tab) {
    GameObject* o = canvas->FindDescendant(name);
    auto* button = o ? o->GetComponent<Button>() : nullptr;
    if (!button) {
      Log::Error(std::string("主頁沒有 ") + name + "，圖鑑頁打不開");
      return;
    }
    button->onClick.AddPersistentListener([page, tab] { Open(page, tab); });
  };
  hook("Illustrated_Button", 0);
  hook("Cg_Illustrated_Btn", IllustratedGroupControl::kStoryTab);
}

}  // namespace GalleryPageBuilder
