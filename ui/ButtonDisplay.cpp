/*
 * Collects the button's images, texts and outlines once in Awake and repaints them through
 * SetDisplay, on a click or when Update finds the usable state different from temp. Parts added
 * later are not repainted.
 */
#include "ui/ButtonDisplay.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Outline.h"
#include "platform/Text.h"

void ButtonDisplay::Awake() {
  btn = gameObject()->GetComponent<Button>();
  gameObject()->GetComponentsInChildren(Image_Arr, true);
  gameObject()->GetComponentsInChildren(Text_Arr, true);
  gameObject()->GetComponentsInChildren(Outline_Arr, true);
  if (!btn) return;
  btn->coloredByDisplay = true;
  btn->onClick.AddListener([this] { SetDisplay(); });
  // Stored before the first paint, so Update reacts only to later changes.
  temp = btn->interactable();
  SetDisplay();
}

void ButtonDisplay::Update() {
  if (!btn || btn->interactable() == temp) return;
  temp = btn->interactable();
  SetDisplay();
}

void ButtonDisplay::SetDisplay() {
  if (!btn) return;
  const bool usable = btn->interactable();
  const Color c = usable ? btn->normalColor : btn->disabledColor;
  for (Image* i : Image_Arr) i->color = c;
  for (Text* t : Text_Arr) t->color = c;
  for (Outline* o : Outline_Arr) o->SetEnabled(usable);
}
