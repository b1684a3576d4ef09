/*
 * Shows a banner while the preference store reports a save problem. Build makes the canvas, the
 * hidden band and its label, and Update then compares the store's problem text with the last one
 * shown.
 */
#include "core/SaveStatusDisplay.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "ui/UIFactory.h"

namespace {
constexpr int kAboveEverything = 1000;
}

std::string SaveStatusDisplay::MessageFor(const std::string& problem) {
  return "進度無法儲存：" + problem + "\n問題排除前，遊戲的進度不會保存。";
}

void SaveStatusDisplay::Update() {
  std::string problem = Runtime::Current()->prefs().SaveProblem();
  // shown_ starts empty, which matches the banner Build has hidden, so the widgets are left alone
  // until the first problem. A change from one problem to another rewrites the message too.
  if (problem == shown_) return;
  shown_ = problem;
  if (Message) Message->text = problem.empty() ? "" : MessageFor(problem);
  if (Banner) Banner->SetActive(!problem.empty());
}

SaveStatusDisplay* SaveStatusDisplay::Build(GameObject* parent) {
  GameObject* canvas = UIFactory::Canvas("SaveStatus", kAboveEverything, parent);
  auto* band = UIFactory::Picture(canvas, "SaveProblem", "", {0, -400}, {720, 110}, {0.55f, 0.08f, 0.06f, 0.88f});
  UIFactory::Anchored(band->gameObject(), UIFactory::Anchor::TopBand);
  // Below the money and the heading, where no page keeps anything the player must see; a message,
  // not a wall: presses go through to play.
  band->raycastTarget = false;
  auto* text = UIFactory::Label(band->gameObject(), "SaveProblem_Text", "", {0, 0}, {680, 100}, 26, {1, 0.97f, 0.9f, 1},
                                TextAnchor::MiddleCenter);
  text->bold = true;
  band->gameObject()->SetActive(false);
  // The display sits on the canvas, not on the band, so hiding the band does not switch off the
  // object whose Update must show it again.
  auto* display = canvas->AddComponent<SaveStatusDisplay>();
  display->Banner = band->gameObject();
  display->Message = text;
  return display;
}
