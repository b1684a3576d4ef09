/*
 * Builds the first-run page where the player types a name: a dimmed shop picture, a panel with the
 * prompt, field and confirm button, and a scene fade over it all. The widgets are made first, then
 * handed to FirstControl, whose JumpToStroy runs when the button is pressed.
 */
#include "core/NameScene.h"

#include <string>

#include "audio/ButtonAudio.h"
#include "core/FirstControl.h"
#include "core/SenceFadeEffect.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Outline.h"
#include "platform/Runtime.h"
#include "platform/Shadow.h"
#include "platform/Text.h"
#include "ui/ButtonDisplay.h"
#include "ui/UIFactory.h"

namespace {
constexpr Color kInk{0.36f, 0.22f, 0.13f, 1};
constexpr int kNameLimit = 10;  // characters; long names would not fit the name box
}  // namespace

void BuildNameScene(Runtime& rt) {
  UIFactory::WorldCamera({0.1f, 0.08f, 0.06f, 1});
  GameObject* canvas = UIFactory::Canvas("Canvas");
  UIFactory::Picture(canvas, "Background", "Image/StoryBackground/Shop_Day", {0, 0}, {720, 1280})->SetNativeSize();
  UIFactory::Cover(canvas, "Dim", {0.1f, 0.06f, 0.03f, 0.35f})->raycastTarget = false;
  auto* title = UIFactory::Picture(canvas, "Title", "Image/UI/Title", {0, -400}, {560, 180});
  title->preserveAspect = true;

  GameObject* panel = UIFactory::Picture(canvas, "Panel", "Image/UI/Dialog_Panel", {0, 40}, {620, 520})->gameObject();
  // Offsets run from the parent's centre with y growing downward. In the panel, which reaches from
  // -260 to 260, the heading takes -210 to -150, the prompt -140 to -30, the field -15 to 75 and
  // the button 120 to 220, so a taller item must move its neighbours.
  auto* head = UIFactory::Label(panel, "Heading", "歡迎來到星仔雜貨店", {0, -180}, {560, 60}, 40, kInk,
                                TextAnchor::MiddleCenter);
  head->bold = true;
  // The field takes no more than kNameLimit characters: the player is told before typing.
  UIFactory::Label(
      panel, "Prompt",
      "阿嬤留下的小店，從今天起由你來顧。\n請告訴我們你的名字（最多 " + std::to_string(kNameLimit) + " 個字）：",
      {0, -85}, {540, 110}, 28, kInk, TextAnchor::MiddleCenter);

  auto* fieldImg = UIFactory::Picture(panel, "Input_Field", "Image/UI/Input_Field", {0, 30}, {480, 90});
  fieldImg->raycastTarget = true;
  auto* field = fieldImg->gameObject()->AddComponent<InputField>();
  // The same constant fills the prompt's text, so the promise and the limit stay equal. Ten
  // full-width characters at size 36 need about 360 of the label's 440 units.
  field->characterLimit = kNameLimit;
  field->textComponent =
      UIFactory::Label(fieldImg->gameObject(), "Text", "", {0, 0}, {440, 80}, 36, kInk, TextAnchor::MiddleCenter);
  auto* ph = UIFactory::Label(fieldImg->gameObject(), "Placeholder", "點這裡輸入名字", {0, 0}, {440, 80}, 32,
                              {0.5f, 0.4f, 0.33f, 1}, TextAnchor::MiddleCenter);
  field->placeholder = ph->gameObject();

  auto* confirm =
      UIFactory::MakeButton(panel, "Confirm_Button", "Image/UI/Button_Main", "就這個名字！", {0, 170}, {360, 100}, 36);
  confirm->gameObject()->AddComponent<ButtonAudio>()->AudioName = "Click";
  confirm->gameObject()->AddComponent<ButtonDisplay>();
  UIFactory::Label(canvas, "Hint", "名字之後會出現在故事裡喔", {0, 360}, {600, 40}, 24, {1, 0.95f, 0.85f, 1},
                   TextAnchor::MiddleCenter)
      ->gameObject()
      ->AddComponent<Shadow>();

  GameObject* control = rt.CreateObject("FirstControl");
  auto* first = control->AddComponent<FirstControl>();
  first->Btn = confirm;
  first->Txt = field->textComponent;
  first->Field = field;
  // The lambda copies the pointer, since the local variable is gone by the time of the press; the
  // component must live as long as the button can be pressed.
  confirm->onClick.AddPersistentListener([first] { first->JumpToStroy(); });

  auto* mask = UIFactory::Cover(canvas, "SceneFade", {0.12f, 0.08f, 0.05f, 1});
  mask->fillMethod = Image::FillMethod::Vertical;
  mask->gameObject()->AddComponent<SenceFadeEffect>()->SceneName = "Story";
}
