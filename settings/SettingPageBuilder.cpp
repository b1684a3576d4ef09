#include "settings/SettingPageBuilder.h"

#include <string>

#include "audio/ButtonAudio.h"
#include "audio/ToggleAudio.h"
#include "platform/BuildSettings.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Outline.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "settings/CurrentNameDisplay.h"
#include "settings/SavePanelBuilder.h"
#include "settings/SettingPageControl.h"
#include "ui/PopupEffect.h"
#include "ui/UIFactory.h"

namespace SettingPageBuilder {
namespace {
constexpr Color kInk{0.33f, 0.2f, 0.12f, 1};
constexpr Vector2 kToggleSize{168, 84};

// One row: a label and a switch that shows its "on" picture over the "off" one while on.
Toggle* SwitchRow(GameObject* panel, const std::string& name, const std::string& label, const std::string& icon,
                  float y) {
  UIFactory::Picture(panel, name + "_Icon", icon, {-190, y}, {72, 72});
  UIFactory::Label(panel, name + "_Label", label, {-60, y}, {160, 60}, 36, kInk, TextAnchor::MiddleLeft);
  Image* back = UIFactory::Picture(panel, name, "Image/UI/Toggle_Off", {150, y}, kToggleSize);
  back->raycastTarget = true;
  auto* toggle = back->gameObject()->AddComponent<Toggle>();
  toggle->graphic =
      UIFactory::Picture(back->gameObject(), "On", "Image/UI/Toggle_On", {0, 0}, kToggleSize)->gameObject();
  back->gameObject()->AddComponent<ToggleAudio>();
  return toggle;
}
// The typing speed of the story: three pills, the chosen one lit.
void SpeedRow(GameObject* panel, SettingPageControl* control, float y) {
  UIFactory::Picture(panel, "TextSpeed_Icon", "Image/UI/Icon_Story", {-230, y}, {64, 64});
  UIFactory::Label(panel, "TextSpeed_Label", "文字速度", {-120, y}, {140, 60}, 32, kInk, TextAnchor::MiddleLeft);
  const char* names[] = {"TextSpeed_Slow", "TextSpeed_Normal", "TextSpeed_Fast"};
  const char* words[] = {"慢", "中", "快"};
  for (int i = 0; i < 3; ++i) {
    Button* b = UIFactory::MakeButton(panel, names[i], "Image/UI/Button_Reader", "", {20.f + 92 * i, y}, {84, 60});
    b->gameObject()->AddComponent<ButtonAudio>();
    UIFactory::Picture(b->gameObject(), "Lit", "Image/UI/Button_Reader_On", {0, 0}, {84, 60})
        ->gameObject()
        ->SetActive(false);
    UIFactory::Label(b->gameObject(), "Text", words[i], {0, -2}, {70, 44}, 28, kInk, TextAnchor::MiddleCenter)->bold =
        true;
    b->onClick.AddPersistentListener([control, i] { control->SettingTextSpeed(i); });
    control->TextSpeed_Arr[i] = b;
  }
}
}  // namespace

GameObject* Build(GameObject* canvas) {
  Image* cover = UIFactory::Cover(canvas, "SettingPage", {0.1f, 0.06f, 0.03f, 0.6f});
  GameObject* page = cover->gameObject();
  Image* panel = UIFactory::Picture(page, "Panel", "Image/UI/Dialog_Panel", {0, 40}, {620, 880});
  panel->gameObject()->AddComponent<PopupEffect>();
  GameObject* p = panel->gameObject();
  Text* title = UIFactory::Label(p, "Title", "設定", {0, -310}, {300, 64}, 44, {1, 1, 1, 1}, TextAnchor::MiddleCenter);
  title->bold = true;
  auto* outline = title->gameObject()->AddComponent<Outline>();
  outline->effectColor = {0.35f, 0.2f, 0.1f, 0.9f};
  outline->effectDistance = {2, 2};

  // The player's card: the name given at the start.
  UIFactory::Label(p, "Owner_Label", "店長", {-150, -235}, {120, 44}, 28, kInk, TextAnchor::MiddleRight);
  Text* name = UIFactory::Label(p, "Player_Name", "", {60, -235}, {280, 44}, 32, kInk, TextAnchor::MiddleLeft);
  name->bold = true;
  name->wrap = false;
  name->resizeTextForBestFit = true;  // ten wide characters are wider than the card
  name->resizeTextMinSize = 18;
  name->gameObject()->AddComponent<CurrentNameDisplay>();

  auto* control = page->AddComponent<SettingPageControl>();
  control->MakerPage = BuildSettings::kMakerUrl;
  control->BGM_Toggle = SwitchRow(p, "BGM_Toggle", "音樂", "Image/UI/Icon_Music", -155);
  control->SE_Toggle = SwitchRow(p, "SE_Toggle", "音效", "Image/UI/Icon_Sound", -45);
  control->BGM_Toggle->onValueChanged.AddPersistentListener([control](bool) { control->SettingBGM(); });
  control->SE_Toggle->onValueChanged.AddPersistentListener([control](bool) { control->SettingSE(); });
  SpeedRow(p, control, 65);

  Button* link = UIFactory::MakeButton(p, "Link_Button", "Image/UI/Button_Link", "作者粉絲頁", {0, 175}, {400, 96}, 32);
  link->gameObject()->FindChild("Text")->localPosition.x = 30;
  link->gameObject()->AddComponent<ButtonAudio>();
  link->onClick.AddPersistentListener([control] { control->LinkToFB(); });

  SavePanelBuilder::Build(p, page, {0, 274});

  Button* close =
      UIFactory::MakeButton(p, "SettingClose_Button", "Image/UI/Button_Small", "關閉", {0, 370}, {240, 92}, 34);
  close->gameObject()->AddComponent<ButtonAudio>();
  close->onClick.AddPersistentListener([page] { page->SetActive(false); });
  page->SetActive(false);
  return page;
}

void Open(GameObject* page) {
  page->SetActive(true);
  page->FindChild("Panel")->GetComponent<PopupEffect>()->SetPopup();
}

}  // namespace SettingPageBuilder
