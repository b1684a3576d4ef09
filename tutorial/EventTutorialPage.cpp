/*
 * Assembles the event tutorial under the page in one pass: a full-screen root, a dim cover, a
 * panel holding picture, text and next button, and last the control that runs them. The root is
 * inactive during the build, and activating it at the end hands over to the control.
 */
#include "tutorial/EventTutorialPage.h"

#include "audio/ButtonAudio.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "tutorial/EventTutorialControl.h"
#include "ui/ButtonDisplay.h"
#include "ui/UIFactory.h"

namespace EventTutorialPage {
namespace {
// Design-time values, in design pixels from the screen centre (y down).
constexpr Color kInk{0.33f, 0.2f, 0.12f, 1};
constexpr Color kMaskColor{0.08f, 0.05f, 0.03f, 0.62f};
constexpr Vector2 kPanelSize{660, 860};
}  // namespace

void Build(GameObject* eventPage) {
  GameObject* root = UIFactory::FullScreen(eventPage, "EventTutorial");
  root->SetActive(false);
  Image* mask = UIFactory::Cover(root, "Mask", kMaskColor);
  Image* panel = UIFactory::Picture(root, "TutorialGroup", "Image/UI/Dialog_Panel", {0, 0}, kPanelSize);
  GameObject* group = panel->gameObject();
  // Stays hidden until Init has filled in the first step, so the blank picture and text are not
  // seen.
  group->SetActive(false);
  Image* pic = UIFactory::Picture(group, "Pic", "", {0, -170}, {600, 400});
  Text* txt = UIFactory::Label(group, "Txt", "", {0, 150}, {560, 200}, 30, kInk, TextAnchor::MiddleLeft);
  Button* next =
      UIFactory::MakeButton(group, "EventTutorial_Button", "Image/UI/Button_Small", "下一步", {0, 330}, {240, 92}, 32);
  next->gameObject()->AddComponent<ButtonAudio>();
  next->gameObject()->AddComponent<ButtonDisplay>();
  // The control's Awake may go straight into Init, which uses Btn, Pic, Txt and TutorialGroup, so
  // these are set before the root goes active.
  auto* control = root->AddComponent<EventTutorialControl>();
  control->TutorialGroup = group;
  control->Mask = mask->gameObject();
  control->Pic = pic;
  control->Txt = txt;
  control->Btn = next;
  root->SetActive(true);  // wakes once the page is first opened
}
}  // namespace EventTutorialPage
