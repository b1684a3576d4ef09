#include "app/GalleryPageBuilder.h"

#include <string>
#include <vector>

#include "audio/ButtonAudio.h"
#include "gallery/IllustratedClass.h"
#include "gallery/IllustratedGroupControl.h"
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
constexpr int kColumns = 3;
constexpr int kRows = 5;  // 15 slots: the longest catalogue, the heroine's, fits without scrolling
constexpr Vector2 kSlotSize{148, 148};
constexpr float kSlotStepX = 208, kSlotStepY = 194, kFirstRowY = -312;
constexpr Color kInk{0.33f, 0.2f, 0.12f, 1};
constexpr Color kSoftInk{0.5f, 0.36f, 0.26f, 1};
constexpr Color kDim{0.1f, 0.06f, 0.03f, 0.6f};
const char* const kTabNames[3] = {"BookMark_Girl", "BookMark_Guest", "BookMark_CG"};
const char* const kTabLabels[3] = {"阿星", "客人", "劇情"};

Button* Clicky(Button* b) {
  b->gameObject()->AddComponent<ButtonAudio>();
  return b;
}

Text* Write(GameObject* parent, const std::string& name, const std::string& text, Vector2 at, Vector2 size, int font,
            Color color) {
  return UIFactory::Label(parent, name, text, at, size, font, color, TextAnchor::MiddleCenter);
}

void BuildSlots(GameObject* page, ExplanationPageControl* detail) {
  for (int i = 0; i < kColumns * kRows; ++i) {
    const int column = i % kColumns;
    const int row = i / kColumns;
    const Vector2 at{static_cast<float>(column - 1) * kSlotStepX, kFirstRowY + static_cast<float>(row) * kSlotStepY};
    Button* b = Clicky(UIFactory::MakeButton(page, "Illustrated_Slot_" + std::to_string(i), "", "", at, kSlotSize));
    b->gameObject()->GetComponent<Image>()->preserveAspect = true;
    UIFactory::Picture(b->gameObject(), "Frame", "Image/UI/Gallery_Slot", {0, 0}, {kSlotSize.x + 16, kSlotSize.y + 16});
    Text* name = Write(b->gameObject(), "Name_Txt", "", {0, kSlotSize.y / 2 + 28}, {204, 28}, 20, kInk);
    name->wrap = false;
    auto* slot = b->gameObject()->AddComponent<IllustratedClass>();
    b->onClick.AddPersistentListener([detail, slot] {
      detail->ShowExplanationPage(slot);
      if (detail->gameObject()->activeSelf())
        detail->gameObject()->FindChild("Panel")->GetComponent<PopupEffect>()->SetPopup();
    });
  }
}

ExplanationPageControl* BuildDetail(GameObject* canvas) {
  Image* cover = UIFactory::Cover(canvas, "ExplanationPage", kDim);
  auto* detail = cover->gameObject()->AddComponent<ExplanationPageControl>();
  Image* panel = UIFactory::Picture(cover->gameObject(), "Panel", "Image/UI/Gallery_Detail", {0, -10}, {640, 1040});
  panel->gameObject()->AddComponent<PopupEffect>();
  detail->Picture = UIFactory::Picture(panel->gameObject(), "Picture", "", {0, -200}, {420, 560});
  detail->Picture->preserveAspect = true;
  detail->Name = Write(panel->gameObject(), "Name", "", {0, 130}, {560, 56}, 38, kInk);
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
  UIFactory::Picture(page, "Panel", "Image/UI/Dialog_Panel", {0, 0}, {680, 1200});
  Text* title = Write(page, "Title", "圖鑑", {0, -532}, {300, 64}, 44, {1, 1, 1, 1});
  title->bold = true;
  auto* outline = title->gameObject()->AddComponent<Outline>();
  outline->effectColor = {0.35f, 0.2f, 0.1f, 0.9f};
  outline->effectDistance = {2, 2};

  auto* group = page->AddComponent<IllustratedGroupControl>();
  auto& res = Runtime::Current()->resources();
  group->BookMark_ImageArr = {res.LoadSprite("Image/UI/Gallery_Tab"), res.LoadSprite("Image/UI/Gallery_Tab_Active")};
  for (int i = 0; i < 3; ++i) {
    Button* tab = Clicky(UIFactory::MakeButton(page, kTabNames[i], "Image/UI/Gallery_Tab", kTabLabels[i],
                                               {-210.f + 210.f * i, -446}, {200, 80}, 32, kInk));
    tab->gameObject()->FindChild("Text")->localPosition.y = 4;
    tab->onClick.AddPersistentListener([group, i] { group->ClickBookMark(i); });
    group->BookMark_Arr[i] = tab;
  }
  group->Empty_Txt = Write(page, "Empty_Txt", "", {0, -40}, {560, 200}, 32, kSoftInk);
  group->Empty_Txt->gameObject()->SetActive(false);

  Button* close =
      Clicky(UIFactory::MakeButton(page, "Illustrated_Close", "Image/UI/Button_Close", "", {292, -560}, {84, 84}));
  close->onClick.AddPersistentListener([page] { page->SetActive(false); });

  ExplanationPageControl* detail = BuildDetail(canvas);
  BuildSlots(page, detail);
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
