#include "tutorial/FirstTutorialPage.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Outline.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "tutorial/FirstTutorialControl.h"
#include "tutorial/TutorialTapGuard.h"
#include "ui/UIFactory.h"

namespace {
constexpr Color kInk{0.30f, 0.18f, 0.10f, 1};

Text* Outlined(Text* t) {
  auto* ol = t->gameObject()->AddComponent<Outline>();
  ol->effectColor = {0.35f, 0.2f, 0.1f, 0.9f};
  ol->effectDistance = {2, 2};
  return t;
}

// A copy of a scene button, bright above the dim layer, so the player sees which button to touch.
Button* LaidOver(GameObject* parent, const char* name, const char* sprite, const char* icon, const char* label,
                 Vector2 size, Vector2 iconAt, Vector2 labelAt, int fontSize) {
  Button* b = UIFactory::MakeButton(parent, name, sprite, "", {0, 0}, size);
  UIFactory::Picture(b->gameObject(), "Icon", icon, iconAt, {72, 72});
  Outlined(UIFactory::Label(b->gameObject(), "Text", label, labelAt, {size.x - 8, 52}, fontSize, {1, 1, 1, 1},
                            TextAnchor::MiddleCenter));
  b->gameObject()->AddComponent<TutorialTapGuard>();
  b->gameObject()->SetActive(false);
  return b;
}
}  // namespace

namespace FirstTutorialPage {

FirstTutorialControl* Build(GameObject* parent) {
  // Full-screen layers, kept full-screen under each scene's canvas the tutorial moves to.
  GameObject* root = UIFactory::FullScreen(parent, "FirstTutorial");
  auto* control = root->AddComponent<FirstTutorialControl>();

  // The money wait: a banner only, every touch goes on to the shop under it. It lies under the
  // step panel, which comes back over it once the money is there.
  GameObject* mask = UIFactory::FullScreen(root, "Mask");
  mask->SetActive(false);
  // Under the counters, which keep to the top edge.
  Image* banner = UIFactory::Picture(mask, "Banner", "Image/UI/Dialog_Panel", {0, -330}, {560, 96});
  UIFactory::Anchored(banner->gameObject(), UIFactory::Anchor::Top);
  banner->raycastTarget = false;
  Text* hint = UIFactory::Label(mask, "Hint", "招呼客人，賺到 20 元吧！", {0, -330}, {520, 80}, 30, kInk,
                                TextAnchor::MiddleCenter);
  UIFactory::Anchored(hint->gameObject(), UIFactory::Anchor::Top);
  hint->raycastTarget = false;
  control->Mask = mask;

  GameObject* group = UIFactory::FullScreen(root, "TutorialGroup");
  group->SetActive(false);
  UIFactory::Cover(group, "Dim", {0.08f, 0.05f, 0.03f, 0.55f});
  GameObject* panel = UIFactory::Picture(group, "Panel", "Image/UI/Dialog_Panel", {0, -90}, {660, 800})->gameObject();
  control->Pic = UIFactory::Picture(panel, "Pic", "", {0, -150}, {600, 400});
  Text* speaker = UIFactory::Label(panel, "Speaker", "阿星", {-204, 80}, {140, 44}, 30, {0.68f, 0.2f, 0.12f, 1},
                                   TextAnchor::MiddleLeft);
  speaker->bold = true;
  control->Txt = UIFactory::Label(panel, "Txt", "", {0, 196}, {548, 180}, 30, kInk, TextAnchor::UpperLeft);
  control->Btn = UIFactory::MakeButton(panel, "Tutorial_Next_Button", "Image/UI/Button_Small", "下一步", {180, 336},
                                       {220, 84}, 30);
  control->Btn->gameObject()->AddComponent<TutorialTapGuard>();
  control->TutorialGroup = group;
  // Above the card's top edge, up at the money and achievement counters of either scene.
  Image* pointer = UIFactory::Picture(group, "Tutorial_CountersPointer", "Image/UI/Pointer_Up", {-190, -500}, {54, 60});
  UIFactory::Anchored(pointer->gameObject(), UIFactory::Anchor::Top);
  pointer->raycastTarget = false;
  pointer->gameObject()->SetActive(false);
  control->Counters_Pointer = pointer->gameObject();

  control->ToWork_Button = LaidOver(root, "Tutorial_ToWork_Button", "Image/UI/Button_Main", "Image/UI/Icon_Work",
                                    "去顧店", {320, 112}, {-100, -4}, {36, -4}, 34);
  control->BackMain_Button = LaidOver(root, "Tutorial_BackMain_Button", "Image/UI/Button_Round", "Image/UI/Icon_Home",
                                      "回家", {132, 132}, {0, -12}, {0, 40}, 26);
  return control;
}

}  // namespace FirstTutorialPage
