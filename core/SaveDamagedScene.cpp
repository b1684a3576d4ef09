/*
 * Lays out the damaged-save screen in code: a camera, a canvas with a backdrop and a panel of
 * text, and two buttons. The message label starts empty and is handed to a SaveDamagedControl,
 * which also receives the new-game button. Both clicks are routed to that control.
 */
#include "core/SaveDamagedScene.h"

#include "core/SaveDamagedControl.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "ui/UIFactory.h"

namespace {
constexpr Color kPanelInk{0.36f, 0.22f, 0.13f, 1};
}

void BuildSaveDamagedScene(Runtime& rt) {
  UIFactory::WorldCamera({0.1f, 0.08f, 0.06f, 1});
  GameObject* canvas = UIFactory::Canvas("Canvas");
  UIFactory::Cover(canvas, "Background", {0.16f, 0.12f, 0.09f, 1})->raycastTarget = false;
  GameObject* panel = UIFactory::Picture(canvas, "Panel", "Image/UI/Dialog_Panel", {0, -60}, {640, 640})->gameObject();
  auto* head =
      UIFactory::Label(panel, "Heading", "存檔出了問題", {0, -240}, {560, 60}, 42, kPanelInk, TextAnchor::MiddleCenter);
  head->bold = true;
  auto* message = UIFactory::Label(panel, "Message", "", {0, 10}, {560, 400}, 28, kPanelInk, TextAnchor::MiddleCenter);
  auto* newGame =
      UIFactory::MakeButton(canvas, "NewGame_Button", "Image/UI/Button_Main", "開始新遊戲", {0, 400}, {360, 100}, 36);
  auto* quit =
      UIFactory::MakeButton(canvas, "Quit_Button", "Image/UI/Button_Main", "離開遊戲", {0, 520}, {360, 100}, 36);

  auto* control = rt.CreateObject("SaveDamagedControl")->AddComponent<SaveDamagedControl>();
  control->NewGame_Btn = newGame;
  control->Message_Txt = message;
  // Both handlers hold the raw control pointer, so the control must live as long as the buttons
  // can be pressed.
  newGame->onClick.AddPersistentListener([control] { control->NewGame(); });
  quit->onClick.AddPersistentListener([control] { control->QuitGame(); });
}
