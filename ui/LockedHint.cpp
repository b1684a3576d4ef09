/*
 * Gives a button a hidden text box that a touch brings up while the button cannot be used. Make
 * builds the box and puts the component on the button's own object, OnPointerClick starts the
 * display time, and Update keeps the colours, counts the time and hides the box again.
 */
#include "ui/LockedHint.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Outline.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "ui/UIFactory.h"

LockedHint* LockedHint::Make(Button* button, const std::string& text, Vector2 at) {
  GameObject* o = button->gameObject();
  // Five CJK characters are 15 bytes, giving 40 + 24 * 15 / 3 = 160.
  const float width = 40.f + 24.f * static_cast<float>(text.size()) / 3;  // CJK: three bytes a character
  Image* back = UIFactory::Picture(o, "LockedHint", "Image/UI/Name_Box", at, {width, 56});
  back->raycastTarget = false;
  Text* t = UIFactory::Label(back->gameObject(), "Text", text, {0, 0}, {width - 16, 44}, 24, {1, 1, 1, 1},
                             TextAnchor::MiddleCenter);
  t->raycastTarget = false;
  auto* ol = t->gameObject()->AddComponent<Outline>();
  ol->effectColor = {0.35f, 0.2f, 0.1f, 0.9f};
  back->gameObject()->SetActive(false);
  auto* hint = o->AddComponent<LockedHint>();
  hint->Hint = back->gameObject();
  return hint;
}

void LockedHint::OnPointerClick(Vector2) {
  auto* button = gameObject()->GetComponent<Button>();
  if (!Hint || !button || button->interactable()) return;
  // Zero takes Update past its below-zero exit; a touch while the hint is already up starts the
  // 2.5 seconds afresh.
  shown_ = 0;
  Hint->SetActive(true);
}

void LockedHint::Update() {
  if (shown_ < 0) return;
  // The button's display greys everything on the locked button; the hint keeps its own colours.
  if (auto* back = Hint->GetComponent<Image>()) back->color = {1, 1, 1, 1};
  for (GameObject* c : {Hint->FindChild("Text")})
    if (auto* t = c ? c->GetComponent<Text>() : nullptr) t->color = {1, 1, 1, 1};
  shown_ += Runtime::Current()->time.deltaTime;
  if (shown_ < kShowSeconds) return;
  shown_ = -1;
  if (Hint) Hint->SetActive(false);
}
