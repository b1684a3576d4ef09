/*
 * Builds the settings page as a hidden cover with one panel: the player's name, two sound
 * switches, a link button and a close button. Build makes the page once and returns it; Open shows
 * that same object again, and closing only switches it off. The switches and the link all report
 * to one SettingPageControl on the page, which holds pointers to both toggles.
 */
#include "home/SettingPageBuilder.h"

#include <string>

#include "audio/ButtonAudio.h"
#include "audio/ToggleAudio.h"
#include "home/CurrentNameDisplay.h"
#include "home/SettingPageControl.h"
#include "platform/BuildSettings.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Outline.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "ui/PopupEffect.h"
#include "ui/UIFactory.h"

namespace SettingPageBuilder {
namespace {
constexpr Color kInk{0.33f, 0.2f, 0.12f, 1};
constexpr Vector2 kToggleSize{168, 84};

// One row: a label and a switch that shows its "on" picture over the "off" one while on.
Toggle* SwitchRow(GameObject* panel, const std::string& name, const std::string& label, const std::string& icon,
                  float y) {
  // The y is the row's centre and grows downwards. Rows at -95 and 15 with switches 84 high leave
  // a gap of 26 between them.
  UIFactory::Picture(panel, name + "_Icon", icon, {-190, y}, {72, 72});
  UIFactory::Label(panel, name + "_Label", label, {-60, y}, {160, 60}, 36, kInk, TextAnchor::MiddleLeft);
  Image* back = UIFactory::Picture(panel, name, "Image/UI/Toggle_Off", {150, y}, kToggleSize);
  // The off picture carries the Toggle, so it has to be the one that receives touches.
  back->raycastTarget = true;
  auto* toggle = back->gameObject()->AddComponent<Toggle>();
  // Same size and centred on its parent, so the on picture covers the off one completely.
  toggle->graphic =
      UIFactory::Picture(back->gameObject(), "On", "Image/UI/Toggle_On", {0, 0}, kToggleSize)->gameObject();
  back->gameObject()->AddComponent<ToggleAudio>();
  return toggle;
}
}  // namespace

GameObject* Build(GameObject* canvas) {
  Image* cover = UIFactory::Cover(canvas, "SettingPage", {0.1f, 0.06f, 0.03f, 0.6f});
  GameObject* page = cover->gameObject();
  // Children are placed from the panel's centre, so they have 330 above and below: the close
  // button, at 245 and 92 high, ends at 291.
  Image* panel = UIFactory::Picture(page, "Panel", "Image/UI/Dialog_Panel", {0, -20}, {600, 660});
  panel->gameObject()->AddComponent<PopupEffect>();
  GameObject* p = panel->gameObject();
  Text* title = UIFactory::Label(p, "Title", "設定", {0, -250}, {300, 64}, 44, {1, 1, 1, 1}, TextAnchor::MiddleCenter);
  title->bold = true;
  auto* outline = title->gameObject()->AddComponent<Outline>();
  outline->effectColor = {0.35f, 0.2f, 0.1f, 0.9f};
  outline->effectDistance = {2, 2};

  // The player's card: the name given at the start.
  UIFactory::Label(p, "Owner_Label", "店長", {-150, -175}, {120, 44}, 28, kInk, TextAnchor::MiddleRight);
  Text* name = UIFactory::Label(p, "Player_Name", "", {60, -175}, {280, 44}, 32, kInk, TextAnchor::MiddleLeft);
  name->bold = true;
  // Kept to one line, so a long name shrinks from 32 towards 18 and does not break into a second
  // row.
  name->wrap = false;
  name->resizeTextForBestFit = true;  // ten wide characters are wider than the card
  name->resizeTextMinSize = 18;
  name->gameObject()->AddComponent<CurrentNameDisplay>();

  auto* control = page->AddComponent<SettingPageControl>();
  control->MakerPage = BuildSettings::kMakerUrl;
  control->BGM_Toggle = SwitchRow(p, "BGM_Toggle", "音樂", "Image/UI/Icon_Music", -95);
  control->SE_Toggle = SwitchRow(p, "SE_Toggle", "音效", "Image/UI/Icon_Sound", 15);
  // The new value passed in is ignored. Both toggle pointers are assigned before either listener
  // is attached.
  control->BGM_Toggle->onValueChanged.AddPersistentListener([control](bool) { control->SettingBGM(); });
  control->SE_Toggle->onValueChanged.AddPersistentListener([control](bool) { control->SettingSE(); });

  Button* link = UIFactory::MakeButton(p, "Link_Button", "Image/UI/Button_Link", "作者粉絲頁", {0, 135}, {400, 96}, 32);
  // Moves the caption off centre to the right; it is found by the child name "Text", which
  // MakeButton must keep using.
  link->gameObject()->FindChild("Text")->localPosition.x = 30;
  link->gameObject()->AddComponent<ButtonAudio>();
  link->onClick.AddPersistentListener([control] { control->LinkToFB(); });

  Button* close =
      UIFactory::MakeButton(p, "SettingClose_Button", "Image/UI/Button_Small", "關閉", {0, 245}, {240, 92}, 34);
  close->gameObject()->AddComponent<ButtonAudio>();
  close->onClick.AddPersistentListener([page] { page->SetActive(false); });
  // Hidden only after everything is attached; the page stays off until Open.
  page->SetActive(false);
  return page;
}

// The page is switched on before its popup effect starts. The lookup depends on the name "Panel"
// and the PopupEffect given in Build, so rename or move them together.
void Open(GameObject* page) {
  page->SetActive(true);
  page->FindChild("Panel")->GetComponent<PopupEffect>()->SetPopup();
}

}  // namespace SettingPageBuilder
