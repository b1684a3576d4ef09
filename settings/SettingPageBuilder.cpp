/*
 * Builds the settings page in code and wires it to one SettingPageControl. Build makes the cover
 * and panel first, then the control, since the tabs and rows both store their widgets in its
 * fields and bind their listeners to its methods. The save row comes after the sound tab, whose
 * empty slot gives its position. The finished page stays hidden; Open shows it again on the first
 * tab, and the close button only hides it, so the same objects serve every opening.
 */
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
#include "settings/VolumeSlider.h"
#include "ui/PopupEffect.h"
#include "ui/TouchArea.h"
#include "ui/UIFactory.h"

namespace SettingPageBuilder {
namespace {
// Design pixels from the panel's centre.
constexpr Color kInk{0.33f, 0.2f, 0.12f, 1};
// Positions count from the centre with y growing downwards, so the panel reaches from -310 to 310
// across and from -480 to 480 down; the title at -425 is near the top and the close button at 405
// near the bottom.
constexpr Vector2 kPanelSize{620, 960};
constexpr Vector2 kToggleSize{150, 76};
constexpr Vector2 kTabSize{250, 76};
constexpr float kTabY = -350;
constexpr Vector2 kTrackSize{300, 30};

// One row: an icon, a label and a switch that shows its "on" picture over the "off" one while on.
Toggle* SwitchRow(GameObject* panel, const std::string& name, const std::string& label, const std::string& icon,
                  float y) {
  // Across the row the icon ends at -204, the label runs from -190 to 70 and the switch from 115
  // to 265, so a longer label has 45 pixels before it meets the switch.
  UIFactory::Picture(panel, name + "_Icon", icon, {-236, y}, {64, 64});
  UIFactory::Label(panel, name + "_Label", label, {-60, y}, {260, 60}, 32, kInk, TextAnchor::MiddleLeft);
  Image* back = UIFactory::Picture(panel, name, "Image/UI/Toggle_Off", {190, y}, kToggleSize);
  // The Toggle sits on this picture, so the picture itself has to take the presses.
  back->raycastTarget = true;
  auto* toggle = back->gameObject()->AddComponent<Toggle>();
  // The "On" child has the same size and centre as the "off" picture, so it covers it fully while
  // shown.
  toggle->graphic =
      UIFactory::Picture(back->gameObject(), "On", "Image/UI/Toggle_On", {0, 0}, kToggleSize)->gameObject();
  back->gameObject()->AddComponent<ToggleAudio>();
  TouchArea::Around(back->gameObject(), kToggleSize);
  return toggle;
}

// Three pills, the chosen one lit ("Lit" child); a press calls choose with its position.
template <class Choose>
void ChoiceRow(GameObject* panel, const std::string& name, const std::string& label, const std::string& icon,
               const char* const (&words)[3], const char* const (&names)[3], float y, Button* (&out)[3],
               Choose choose) {
  UIFactory::Picture(panel, name + "_Icon", icon, {-236, y}, {60, 60});
  UIFactory::Label(panel, name + "_Label", label, {-120, y}, {160, 60}, 32, kInk, TextAnchor::MiddleLeft);
  for (int i = 0; i < 3; ++i) {
    // The pills stand at x 30, 124 and 218; at 86 wide that leaves 8 pixels between them and puts
    // the last right edge at 261.
    Button* b = UIFactory::MakeButton(panel, names[i], "Image/UI/Button_Reader", "", {30.f + 94 * i, y}, {86, 60});
    b->gameObject()->AddComponent<ButtonAudio>();
    // SettingPageControl finds this child by the name "Lit", so the name must match there. It
    // starts hidden and is lit from the stored setting.
    UIFactory::Picture(b->gameObject(), "Lit", "Image/UI/Button_Reader_On", {0, 0}, {86, 60})
        ->gameObject()
        ->SetActive(false);
    UIFactory::Label(b->gameObject(), "Text", words[i], {0, -2}, {76, 44}, 28, kInk, TextAnchor::MiddleCenter)->bold =
        true;
    // Both choose and i are captured by copy, because the listener outlives this call and its
    // loop.
    b->onClick.AddPersistentListener([choose, i] { choose(i); });
    out[i] = b;
  }
}

// A volume row under its switch: the track, its fill and knob, and the percent at the right.
VolumeSlider* SliderRow(GameObject* panel, const std::string& name, float y) {
  // The track covers -150 to 150, which leaves the "小" on its left and the percent, from 180 to
  // 280, on its right clear of it.
  Image* track = UIFactory::Picture(panel, name, "Image/UI/Progress_Back", {0, y}, kTrackSize);
  track->raycastTarget = true;
  auto* slider = track->gameObject()->AddComponent<VolumeSlider>();
  // The fill is as large as the whole track and is cut horizontally, so a level shows as a part of
  // the picture and not as a resized one.
  slider->Fill = UIFactory::Picture(track->gameObject(), "Fill", "Image/UI/Progress_Fill", {0, 0}, kTrackSize);
  slider->Fill->fillMethod = Image::FillMethod::Horizontal;
  slider->Knob =
      UIFactory::Picture(track->gameObject(), "Knob", "Image/UI/Slider_Knob", {0, 0}, {56, 56})->gameObject();
  slider->Label =
      UIFactory::Label(panel, name + "_Value", "100%", {230, y}, {100, 44}, 28, kInk, TextAnchor::MiddleCenter);
  UIFactory::Label(panel, name + "_Quiet", "小", {-190, y}, {40, 40}, 24, kInk, TextAnchor::MiddleCenter);
  // The track is thinner than a fingertip: presses and drags just above or below it move the slider too.
  TouchArea::Around(track->gameObject(), kTrackSize);
  return slider;
}

Text* Title(GameObject* panel) {
  Text* title = UIFactory::Label(panel, "Title", "設定", {0, -425}, {300, 64}, 44, kInk, TextAnchor::MiddleCenter);
  title->bold = true;
  auto* outline = title->gameObject()->AddComponent<Outline>();
  outline->effectColor = {1, 0.96f, 0.88f, 0.9f};
  outline->effectDistance = {2, 2};
  return title;
}

void Tabs(GameObject* panel, SettingPageControl* control) {
  const char* words[] = {"聲音與一般", "閱讀"};
  for (int i = 0; i < 2; ++i) {
    const std::string name = "SettingTab_" + std::to_string(i);
    // Centres at -130 and 130 with a width of 250 leave 10 pixels between the two tabs.
    Button* tab = UIFactory::MakeButton(panel, name, "Image/UI/Tab", "", {-130.f + 260 * i, kTabY}, kTabSize);
    tab->gameObject()->AddComponent<ButtonAudio>();
    UIFactory::Picture(tab->gameObject(), "Lit", "Image/UI/Tab_Active", {0, 0}, kTabSize)
        ->gameObject()
        ->SetActive(false);
    // Centred on the tab below the lit tab's red band, which would otherwise run through the ink's top.
    Text* t =
        UIFactory::Label(tab->gameObject(), "Text", words[i], {0, 6}, {220, 50}, 30, kInk, TextAnchor::MiddleCenter);
    t->bold = true;
    // The same index picks the tab in Tab_Arr and its page in TabPage_Arr, so the words here must
    // keep the order in which Build fills the pages.
    tab->onClick.AddPersistentListener([control, i] { control->ShowTab(i); });
    control->Tab_Arr[i] = tab;
  }
}

// Sound and the rest of what the page always held, with room left for the save's own panel.
void SoundTab(GameObject* page, SettingPageControl* control) {
  // The player's card: the name given at the start.
  UIFactory::Label(page, "Owner_Label", "掌櫃", {-150, -270}, {120, 44}, 28, kInk, TextAnchor::MiddleRight);
  Text* name = UIFactory::Label(page, "Player_Name", "", {60, -270}, {280, 44}, 32, kInk, TextAnchor::MiddleLeft);
  name->bold = true;
  // Kept on one line: a long name shrinks from 32 down to 18 and does not break into a second row.
  name->wrap = false;
  name->resizeTextForBestFit = true;  // ten wide characters are wider than the card
  name->resizeTextMinSize = 18;
  name->gameObject()->AddComponent<CurrentNameDisplay>();

  control->BGM_Toggle = SwitchRow(page, "BGM_Toggle", "音樂", "Image/UI/Icon_Music", -195);
  control->BGMVolume_Slider = SliderRow(page, "BGMVolume_Slider", -125);
  control->SE_Toggle = SwitchRow(page, "SE_Toggle", "音效", "Image/UI/Icon_Sound", -50);
  control->SEVolume_Slider = SliderRow(page, "SEVolume_Slider", 20);
  // The bool passed in is dropped, because the handlers read the switch through the control's own
  // field; that field must hold the toggle made above.
  control->BGM_Toggle->onValueChanged.AddPersistentListener([control](bool) { control->SettingBGM(); });
  control->SE_Toggle->onValueChanged.AddPersistentListener([control](bool) { control->SettingSE(); });
  control->BGMVolume_Slider->onValueChanged.AddPersistentListener([control](int v) { control->SettingBGMVolume(v); });
  control->SEVolume_Slider->onValueChanged.AddPersistentListener([control](int v) { control->SettingSEVolume(v); });

  // The position in this list is what gets stored: slow is 0, normal 1 and fast 2. Reordering the
  // words would change what existing saves mean.
  const char* speeds[] = {"慢", "中", "快"};
  const char* speedNames[] = {"TextSpeed_Slow", "TextSpeed_Normal", "TextSpeed_Fast"};
  ChoiceRow(page, "TextSpeed", "文字速度", "Image/UI/Icon_Story", speeds, speedNames, 105, control->TextSpeed_Arr,
            [control](int i) { control->SettingTextSpeed(i); });

  Button* link =
      UIFactory::MakeButton(page, "Link_Button", "Image/UI/Button_Link", "作者粉絲頁", {0, 195}, {400, 88}, 32);
  link->gameObject()->FindChild("Text")->localPosition.x = 30;
  link->gameObject()->AddComponent<ButtonAudio>();
  link->onClick.AddPersistentListener([control] { control->LinkToFB(); });
  // The save's own buttons (export, import, backups) go in here, in a panel of their own.
  UIFactory::Rect(page, kSaveSlotName, {0, 300}, {560, 100});
}

void ReadingTab(GameObject* page, SettingPageControl* control) {
  const char* sizes[] = {"小", "中", "大"};
  const char* sizeNames[] = {"TextSize_Small", "TextSize_Normal", "TextSize_Large"};
  // As with the typing speed, the pill's position, 0 to 2, is the stored value, so the order of
  // sizes is part of the save's meaning.
  ChoiceRow(page, "TextSize", "文字大小", "Image/UI/Icon_Story", sizes, sizeNames, -250, control->TextSize_Arr,
            [control](int i) { control->SettingTextSize(i); });
  const char* speeds[] = {"慢", "中", "快"};
  const char* speedNames[] = {"AutoSpeed_Slow", "AutoSpeed_Normal", "AutoSpeed_Fast"};
  ChoiceRow(page, "AutoSpeed", "自動速度", "Image/UI/Icon_Auto", speeds, speedNames, -150, control->AutoSpeed_Arr,
            [control](int i) { control->SettingAutoSpeed(i); });
  control->SkipUnread_Toggle = SwitchRow(page, "SkipUnread_Toggle", "快進也跳過未讀", "Image/UI/Icon_FastForward", -40);
  control->ContinueAfterChoice_Toggle =
      SwitchRow(page, "ContinueAfterChoice_Toggle", "選擇後不停下", "Image/UI/Icon_AutoPlay", 70);
  control->ReducedMotion_Toggle =
      SwitchRow(page, "ReducedMotion_Toggle", "減少畫面動態", "Image/UI/Icon_Settings", 180);
  // These three are stored as 1 for on, unlike the music and sound switches, where 0 means on.
  control->SkipUnread_Toggle->onValueChanged.AddPersistentListener([control](bool) { control->SettingSkipUnread(); });
  control->ContinueAfterChoice_Toggle->onValueChanged.AddPersistentListener(
      [control](bool) { control->SettingContinueAfterChoice(); });
  control->ReducedMotion_Toggle->onValueChanged.AddPersistentListener(
      [control](bool) { control->SettingReducedMotion(); });
}
}  // namespace

GameObject* Build(GameObject* canvas) {
  Image* cover = UIFactory::Cover(canvas, "SettingPage", {0.1f, 0.06f, 0.03f, 0.6f});
  GameObject* page = cover->gameObject();
  Image* panel = UIFactory::Picture(page, "Panel", "Image/UI/Dialog_Panel", {0, -10}, kPanelSize);
  panel->gameObject()->AddComponent<PopupEffect>();
  GameObject* p = panel->gameObject();
  Title(p);

  // Put on the page and not on the panel, because Open looks for it with GetComponent on the page.
  auto* control = page->AddComponent<SettingPageControl>();
  control->MakerPage = BuildSettings::kMakerUrl;
  Tabs(p, control);
  // Both tab pages share the panel's size and centre, so the rows inside them can use panel
  // coordinates directly.
  for (int i = 0; i < 2; ++i)
    control->TabPage_Arr[i] = UIFactory::Rect(p, "SettingTabPage_" + std::to_string(i), {0, 0}, kPanelSize);
  // Has to come before the save row: SaveSlot returns null until this has made the slot.
  SoundTab(control->TabPage_Arr[0], control);
  ReadingTab(control->TabPage_Arr[1], control);
  // The save's row (export, import, backups) in the sound tab's slot; the pages it opens cover the
  // whole settings page.
  const Vector3 slot = SaveSlot(page)->localPosition;
  // The buttons get the same parent as the slot, so its local position can be used as it is. At
  // (0, 300) they stand at x -188, 0 and 188 and reach from -276 to 276, within the slot's 560.
  SavePanelBuilder::Build(control->TabPage_Arr[0], page, {slot.x, slot.y});

  // A child of the panel and not of a tab page, so it stays in place whichever tab is shown.
  Button* close =
      UIFactory::MakeButton(p, "SettingClose_Button", "Image/UI/Button_Small", "關閉", {0, 405}, {240, 88}, 34);
  close->gameObject()->AddComponent<ButtonAudio>();
  close->onClick.AddPersistentListener([page] { page->SetActive(false); });
  page->SetActive(false);
  return page;
}

// Goes back to the first tab whatever was shown when the page was closed. The panel is looked up
// by the name "Panel" and must carry a PopupEffect, both of which Build provides.
void Open(GameObject* page) {
  page->SetActive(true);
  if (auto* control = page->GetComponent<SettingPageControl>()) control->ShowTab(0);
  page->FindChild("Panel")->GetComponent<PopupEffect>()->SetPopup();
}

// The slot lies below the panel and the first tab page, so a search of direct children would not
// reach it. A null page gives null.
GameObject* SaveSlot(GameObject* page) { return page ? page->FindDescendant(kSaveSlotName) : nullptr; }

}  // namespace SettingPageBuilder
